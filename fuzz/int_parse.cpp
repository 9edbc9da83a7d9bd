// The fast integer reading of stored counters: the game writes plain digits, a hand-edited store
// may hold anything.
#include "FuzzCheck.h"
#include "core/Modules.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int parsed = Modules::IntParseFast(text);

    // Up to nine digits and nothing else reads exactly as the standard reading does.
    const bool digitsOnly = text.find_first_not_of("0123456789") == std::string_view::npos;
    if (digitsOnly && !text.empty() && text.size() <= 9) {
        int expected = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
        FUZZ_CHECK(error == std::errc() && end == text.data() + text.size());
        FUZZ_CHECK(parsed == expected);
    }
    if (text.empty()) FUZZ_CHECK(parsed == 0);
    // Leading zeros change nothing.
    if (digitsOnly) {
        std::string padded = "000";
        padded.append(text);
        FUZZ_CHECK(Modules::IntParseFast(padded) == parsed);
    }
    return 0;
}
