// The cleaning of names and avatar addresses before they go into list rows.
#include "FuzzCheck.h"
#include "protocol/Limits.h"
#include "protocol/TextCleaning.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace tolvane::server;

namespace {

bool IsControlByte(unsigned char c) { return c < 0x20 || c == 0x7F; }

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    // Continuation bytes have the form 10xxxxxx and are not counted, so the two bytes C3 A9 add
    // one.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Well-formed UTF-8 byte sequences, written out range by range the way the Unicode standard tables them.
bool ReferenceValidUtf8(std::string_view text) {
    std::size_t i = 0;
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // The length test comes first, so a sequence cut off by the end of the text fails instead of
    // being read past its end.
    const auto in = [&](std::size_t k, unsigned lo, unsigned hi) {
        return k < text.size() && at(k) >= lo && at(k) <= hi;
    };
    while (i < text.size()) {
        const unsigned b = at(i);
        if (b <= 0x7F) {
            i += 1;
        } else if (b >= 0xC2 && b <= 0xDF && in(i + 1, 0x80, 0xBF)) {
            // Lead bytes C0 and C1 are left to the final refusal: they could only spell ASCII in
            // two bytes.
            i += 2;
        } else if (b == 0xE0 && in(i + 1, 0xA0, 0xBF) && in(i + 2, 0x80, 0xBF)) {
            // After E0 the second byte starts at A0; E0 9F BF would be U+07FF, which already fits
            // in two bytes.
            i += 3;
        } else if (((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) && in(i + 1, 0x80, 0xBF) &&
                   in(i + 2, 0x80, 0xBF)) {
            i += 3;
        } else if (b == 0xED && in(i + 1, 0x80, 0x9F) && in(i + 2, 0x80, 0xBF)) {
            // After ED the second byte stops at 9F, because ED A0 80 would be U+D800, the first
            // surrogate.
            i += 3;
        } else if (b == 0xF0 && in(i + 1, 0x90, 0xBF) && in(i + 2, 0x80, 0xBF) && in(i + 3, 0x80, 0xBF)) {
            // F0 90 80 80 is U+10000; a lower second byte would spell something that fits in three
            // bytes.
            i += 4;
        } else if (b >= 0xF1 && b <= 0xF3 && in(i + 1, 0x80, 0xBF) && in(i + 2, 0x80, 0xBF) &&
                   in(i + 3, 0x80, 0xBF)) {
            i += 4;
        } else if (b == 0xF4 && in(i + 1, 0x80, 0x8F) && in(i + 2, 0x80, 0xBF) && in(i + 3, 0x80, 0xBF)) {
            // F4 8F BF BF is U+10FFFF, the last code point, hence the lower upper bound.
            i += 4;
        } else {
            // Stray continuation bytes, lead bytes from F5 up and incomplete sequences end here.
            return false;
        }
    }
    return true;
}

void CheckName(std::string_view raw, std::size_t maxCodePoints) {
    const std::string name = CleanName(raw, maxCodePoints);
    FUZZ_CHECK(!name.empty());
    FUZZ_CHECK(IsValidUtf8(name));
    for (const char c : name) {
        FUZZ_CHECK(c != ';');
        FUZZ_CHECK(!IsControlByte(static_cast<unsigned char>(c)));
    }
    // No C1 controls, line or paragraph separators, direction overrides or byte-order marks either.
    for (const std::string_view banned : {"\xC2\x80", "\xC2\x85", "\xC2\x9F", "\xE2\x80\xA8", "\xE2\x80\xA9",
                                          "\xE2\x80\xAE", "\xE2\x81\xA6", "\xE2\x80\x8F", "\xEF\xBB\xBF"}) {
        // As the name is valid UTF-8 by now, a byte match is a match of the whole character.
        FUZZ_CHECK(name.find(banned) == std::string::npos);
    }
    // front and back need the non-empty check above.
    FUZZ_CHECK(name.front() != ' ' && name.back() != ' ');
    // "Null" is exempt because its four characters may exceed a small limit, such as 0.
    if (name != "Null") FUZZ_CHECK(CountCodePoints(name) <= maxCodePoints);
    // Cleaning what is already clean changes nothing.
    if (name != "Null") FUZZ_CHECK(CleanName(name, maxCodePoints) == name);
}

void CheckAvatar(std::string_view raw, std::size_t maxBytes) {
    const std::string url = CleanAvatarUrl(raw, maxBytes);
    // "Null" is the answer for an unusable address and need not fit maxBytes or have a scheme.
    if (url == "Null") return;
    FUZZ_CHECK(url.size() <= maxBytes);
    std::string head = url.substr(0, 8);
    for (char& c : head) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    FUZZ_CHECK(head.starts_with("http://") || head.starts_with("https://"));
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        FUZZ_CHECK(c != ';' && c != ' ' && c != '\n' && c != '\r');
        FUZZ_CHECK(!IsControlByte(c) && c < 0x80);
    }
    // An address that came through once must come through again unchanged.
    FUZZ_CHECK(CleanAvatarUrl(url, maxBytes) == url);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    // The server's own bounds, and a small one from the first byte so the cut is reached often.
    CheckName(raw, kMaxNameCodePoints);
    CheckAvatar(raw, kMaxAvatarBytes);
    if (size > 0) {
        // Gives 0 to 15 code points and 0 to 120 avatar bytes: a first byte of 35 means 3 and 24.
        // That byte is then left out of the text.
        const std::size_t small = data[0] % 16;
        CheckName(raw.substr(1), small);
        CheckAvatar(raw.substr(1), small * 8);
    }
    FUZZ_CHECK(IsValidUtf8(raw) == ReferenceValidUtf8(raw));
    return 0;
}
