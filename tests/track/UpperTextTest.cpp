/*
 * Runs UpperText over a table of inputs and expected results: letters that have capitals change,
 * while everything else, malformed bytes included, comes back as it went in.
 */
#include "track/streaming/UpperText.h"

#include <gtest/gtest.h>

namespace {

struct UpperCase {
    const char* name;
    const char* text;
    const char* upper;
};
// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const UpperCase& c, std::ostream* os) {
    *os << c.name;
}

class UpperTextTest : public ::testing::TestWithParam<UpperCase> {};

TEST_P(UpperTextTest, NamesInAnyScriptGetTheirCapitals) {
    EXPECT_EQ(UpperText(GetParam().text), GetParam().upper);
}

// The literals with stray bytes are split because a hex escape takes in every hex digit after it:
// \xff directly followed by b would be read as one longer escape. The lambda at the end makes each
// name part of a test name, so names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Scripts, UpperTextTest,
    ::testing::Values(UpperCase{"Ascii", "bob smith", "BOB SMITH"},
                      UpperCase{"Latin1", "Zoë Müller", "ZOË MÜLLER"},
                      UpperCase{"LatinExtendedA", "łukasz żak", "ŁUKASZ ŻAK"},
                      UpperCase{"Vietnamese", "nguyễn văn đức", "NGUYỄN VĂN ĐỨC"},
                      UpperCase{"VietnameseHornedLetters", "trương thị ưng", "TRƯƠNG THỊ ƯNG"},
                      UpperCase{"Cyrillic", "иван ёлкин", "ИВАН ЁЛКИН"}, UpperCase{"Greek", "σοφία", "ΣΟΦΊΑ"},
                      UpperCase{"YWithDiaeresisAndDivisionSign", "ÿ÷", "Ÿ÷"},
                      // Scripts without capitals, digits and signs stay as they are.
                      UpperCase{"NoCapitals", "山田 123 محمد", "山田 123 محمد"}, UpperCase{"Empty", "", ""},
                      // Bytes that are not UTF-8 are kept one by one.
                      UpperCase{"StrayAndCutOffBytes",
                                "a\xff"
                                "b\xc3",
                                "A\xff"
                                "B\xc3"},
                      UpperCase{"OverlongSequence", "\xc0\xafx", "\xc0\xafX"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
