/*
 * Checks that DecodeForm turns a form body into named values and refuses a malformed one as a
 * whole.
 */
#include "http/FormDecoding.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tolvane::server {
namespace {

TEST(FormDecoding, DecodesPairsPlusAndPercentEscapes) {
    const auto form =
        DecodeForm("table=useTolvane&name=No+name%3B%0A&&avatar=&empty&utf=Nguy%E1%BB%85n&name=second");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Find("table"), "useTolvane");
    EXPECT_EQ(form->Find("name"), "No name;\n") << "the first of two equal names wins";
    EXPECT_EQ(form->Find("avatar"), "");
    EXPECT_EQ(form->Find("empty"), "");
    EXPECT_EQ(form->Find("utf"), "Nguy\xE1\xBB\x85n");
    // A missing field differs from one that is present with an empty value.
    EXPECT_FALSE(form->Find("missing"));
    EXPECT_TRUE(DecodeForm(""));
}

// One bad escape or an empty name spoils the body even if another pair is fine, as b=1 is after
// a=%zz.
TEST(FormDecoding, RefusesBrokenBodiesWhole) {
    for (const char* body : {"a=%", "a=%4", "a=%zz&b=1", "a=1&b=%G1", "=value", "%3=x", "a=1%"}) {
        EXPECT_FALSE(DecodeForm(body)) << body;
    }
    std::string many;
    for (int i = 0; i < 33; ++i)
        many += fmt::format("f{}=1&", i);
    EXPECT_FALSE(DecodeForm(many)) << "too many fields";
}

} // namespace
} // namespace tolvane::server
