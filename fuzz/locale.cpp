// The device's locale name to the game's language.
#include "FuzzCheck.h"
#include "platform/device/SystemLanguage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using engine::SystemLanguage;
using engine::SystemLanguageFromLocale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view locale(reinterpret_cast<const char*>(data), size);
    const SystemLanguage language = SystemLanguageFromLocale(locale);
    FUZZ_CHECK(static_cast<int>(language) >= 0 && language <= SystemLanguage::Unknown);

    // Case does not matter.
    std::string upper(locale), lower(locale);
    for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    FUZZ_CHECK(SystemLanguageFromLocale(upper) == language);
    FUZZ_CHECK(SystemLanguageFromLocale(lower) == language);

    // The code set and modifier ("." and "@" onwards) never change the language.
    const std::size_t cut = locale.find_first_of(".@");
    if (cut != std::string_view::npos) FUZZ_CHECK(SystemLanguageFromLocale(locale.substr(0, cut)) == language);
    std::string withCodeSet(locale.substr(0, cut));
    withCodeSet += ".UTF-8@euro";
    FUZZ_CHECK(SystemLanguageFromLocale(withCodeSet) == language);

    // Only the first part names the language; a region or script only tells the Chinese forms apart.
    const std::size_t separator = locale.substr(0, cut).find_first_of("_-");
    if (separator != std::string_view::npos) {
        const SystemLanguage bare = SystemLanguageFromLocale(locale.substr(0, separator));
        if (bare == SystemLanguage::Chinese) {
            FUZZ_CHECK(language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
                       language == SystemLanguage::ChineseTraditional);
        } else {
            FUZZ_CHECK(language == bare);
        }
    }
    return 0;
}
