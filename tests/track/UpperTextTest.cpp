#include "track/streaming/UpperText.h"

#include <gtest/gtest.h>

namespace {

struct UpperCase {
    const char* text;
    const char* upper;
};

class UpperTextTest : public ::testing::TestWithParam<UpperCase> {};

TEST_P(UpperTextTest, NamesInAnyScriptGetTheirCapitals) {
    EXPECT_EQ(UpperText(GetParam().text), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, UpperTextTest,
    ::testing::Values(UpperCase{"bob smith", "BOB SMITH"}, UpperCase{"Zoë Müller", "ZOË MÜLLER"},
                      UpperCase{"łukasz żak", "ŁUKASZ ŻAK"}, UpperCase{"nguyễn văn đức", "NGUYỄN VĂN ĐỨC"},
                      UpperCase{"trương thị ưng", "TRƯƠNG THỊ ƯNG"}, UpperCase{"иван ёлкин", "ИВАН ЁЛКИН"},
                      UpperCase{"σοφία", "ΣΟΦΊΑ"}, UpperCase{"ÿ÷", "Ÿ÷"},
                      // Scripts without capitals, digits and signs stay as they are.
                      UpperCase{"山田 123 محمد", "山田 123 محمد"}, UpperCase{"", ""},
                      // Bytes that are not UTF-8 are kept one by one.
                      UpperCase{"a\xff"
                                "b\xc3",
                                "A\xff"
                                "B\xc3"},
                      UpperCase{"\xc0\xafx", "\xc0\xafX"}));

} // namespace
