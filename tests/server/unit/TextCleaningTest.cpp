/*
 * Checks the cleaning of player names and avatar addresses, so that a semicolon or line break in
 * them cannot split a row. Both cleaners take a length limit and fall back to the text Null, but a
 * long name is cut while a long address is given up.
 */
#include "protocol/TextCleaning.h"

#include <gtest/gtest.h>

namespace tolvane::server {
namespace {

struct Case {
    const char* in;
    const char* out;
};

TEST(TextCleaning, NamesCannotBreakARow) {
    // A tab becomes a space, line breaks vanish and outer spaces are trimmed. Some literals are
    // split after a hex escape because a following c or b would be read as one more hex digit.
    const Case cases[] = {
        {"Bob;x\ny", "Bob,xy"},
        {"  Ann\tLee \r\n", "Ann Lee"},
        {"Nguy\xE1\xBB\x85n V\xC4\x83n", "Nguy\xE1\xBB\x85n V\xC4\x83n"}, // Vietnamese stays whole
        {"ab\xFF\xFE"
         "cd\xC0\x80"
         "e",
         "abcde"}, // invalid and overlong bytes go
        {"a\xED\xA0\x80"
         "b",
         "ab"},                                           // a surrogate is not a character
        {"x\xC2\x85y\xE2\x80\xA8z\xE2\x80\xAEw", "xyzw"}, // C1 NEL, line separator, override
        {"\x01\x02\x7F", "Null"},
        {"", "Null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanName(c.in, 40), c.out) << c.in;
}

TEST(TextCleaning, NamesAreCutAtWholeCharacters) {
    // The limit counts characters, not bytes: three characters of three bytes each are cut to two,
    // which is six bytes.
    EXPECT_EQ(CleanName("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 2), "\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(CleanName(std::string(500, 'a'), 40), std::string(40, 'a'));
}

TEST(TextCleaning, AvatarsStayWorkingAddressesOrBecomeNull) {
    // Semicolons, spaces and non-ASCII bytes are percent-encoded, while line breaks and tabs are
    // dropped. A leading space is not trimmed, so that address becomes Null.
    const Case cases[] = {
        {"https://pics.example/p?id=1&h=128", "https://pics.example/p?id=1&h=128"},
        {"HTTP://pics.example/a.png", "HTTP://pics.example/a.png"},
        {"https://x/a;b c", "https://x/a%3Bb%20c"},
        {"https://x/a\r\nb\tc", "https://x/abc"},
        {"https://x/\xC3\xA9", "https://x/%C3%A9"},
        {"Null", "Null"},
        {"", "Null"},
        {"file:///etc/passwd", "Null"},
        {"javascript:alert(1)", "Null"},
        {" https://x/a", "Null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanAvatarUrl(c.in, 512), c.out) << c.in;
    EXPECT_EQ(CleanAvatarUrl("https://x/" + std::string(600, 'a'), 512), "Null")
        << "a cut address is useless";
}

TEST(TextCleaning, RecognisesWellFormedUtf8) {
    EXPECT_TRUE(IsValidUtf8("plain \xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x8E\xAE"));
    // In order: a cut sequence, an overlong form, a surrogate, a value above U+10FFFF, a lone
    // continuation byte and a three-byte character without its last byte.
    for (const char* bad : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xE6\x97"}) {
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
    }
}

} // namespace
} // namespace tolvane::server
