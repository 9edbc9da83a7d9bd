/*
 * Looks up a bold and a regular face for every interface language and lists them by language
 * index.
 */
#include "scenes/fonts/GameFonts.h"

#include "lang/AllLanguages.h"
#include "platform/ui/text/FontFinder.h"

namespace tolvane {

static_assert(kFontLanguages.size() == static_cast<std::size_t>(AllLanguages::kLanguageCount),
              "one font language per interface language");

GameFonts BuildGameFonts() {
    using engine::text::FontWeight;
    GameFonts fonts;
    const std::shared_ptr<const engine::Font> fallback = engine::text::DefaultFont();
    for (const std::string_view language : kFontLanguages) {
        const auto bold = engine::text::FindFont(language, FontWeight::Bold);
        const auto regular = engine::text::FindFont(language, FontWeight::Regular);
        // Titles try the language's regular face before the default one, so a language without a
        // bold face still keeps a face of its own.
        fonts.listFontLangA.push_back(bold != nullptr ? bold : regular != nullptr ? regular : fallback);
        fonts.listFontLangB.push_back(regular != nullptr ? regular : fallback);
    }
    return fonts;
}

} // namespace tolvane
