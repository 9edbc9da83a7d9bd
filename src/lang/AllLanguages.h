#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/TextKeys.h"
#include "platform/image/Image.h"
#include "platform/ui/Font.h"

namespace lang_detail {

inline constexpr std::size_t kLanguageCount = 11;

// One text per interface language, in the order of listLanguage. Taking exactly eleven entries makes a
// missing or extra translation a compile error rather than an empty label.
template <class... Entry>
    requires(sizeof...(Entry) == kLanguageCount)
std::array<std::string, kLanguageCount> Texts(Entry&&... entries) {
    return {std::string(std::forward<Entry>(entries))...};
}

} // namespace lang_detail

// Every text the interface shows, one table per text key with one entry per language; a screen reads
// table[Modules::indexLanguage]. The tables are fixed once the program has started; the fonts and flags
// come from the scene at start-up. The tables' names are listed once, in lang/TextKeys.h; their entries
// are in lang/texts/, one file per screen family.
class AllLanguages {
public:
    AllLanguages() = delete;

    static constexpr int kLanguageCount = static_cast<int>(lang_detail::kLanguageCount);
    using Table = std::array<std::string, lang_detail::kLanguageCount>;
    template <std::size_t Items>
    using ItemTables = std::array<Table, Items>;

    // The table's entry in the current language (the first entry if the index is out of range).
    static const std::string& Text(const Table& table);
    // The entry of one item of an item table, in the current language; an item out of range is empty.
    template <std::size_t Items>
    static const std::string& Text(const ItemTables<Items>& tables, int item);

    static inline const std::string gameName = "Tolvane Dash";

    // --- the languages ------------------------------------------------------------------------------
    static inline const Table listLanguage = lang_detail::Texts( //
        "English", "Русский", "Français", "Deutsche", "Español", "Português", "عربى", "日本語", "한국어",
        "中文", "Tiếng Việt");
    // What saved progress stores for the chosen language, and what the automatic choice matches.
    static inline const Table listLangShort =
        lang_detail::Texts("EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN");
    // Offered languages; one set false is left out of the language list and never chosen automatically.
    static inline std::array<bool, lang_detail::kLanguageCount> listSupport{true, true, true, true, true, true,
                                                                          true, true, true, true, true};

    // Per-language fonts (A: titles, buttons and short labels; B: long texts) and flags, handed over by
    // the scene's resource holder at start-up.
    static inline std::vector<std::shared_ptr<const engine::Font>> listFontLangA;
    static inline std::vector<std::shared_ptr<const engine::Font>> listFontLangB;
    static inline std::vector<engine::Sprite> listIconLang;

    // --- the text tables (names in lang/TextKeys.h) -------------------------------------------------
#define TOLVANE_DECLARE_TEXT(name) static const Table name;
    TOLVANE_ALL_TEXTS(TOLVANE_DECLARE_TEXT)
#undef TOLVANE_DECLARE_TEXT

    // --- item tables: one table per item, the items in the order of the screen that shows them --------
    static constexpr std::size_t kCharacterCount = 7;   // the wardrobe's characters
    static constexpr std::size_t kHoverboardCount = 10; // the wardrobe's hoverboards
    static constexpr std::size_t kPackageCount = 3;     // the purchase packages
    static constexpr std::size_t kBonusItemCount = 5;   // coins, keys, hoverboard, head start, score booster
    static const ItemTables<kCharacterCount> heroInfoHero;          // each character's profile
    static const ItemTables<kHoverboardCount> heroInfoHoverboard;   // name, length, width, weight
    static const ItemTables<kPackageCount> shopPackage;             // the packages' names
    static const ItemTables<kBonusItemCount> otherNameItemBonus;    // the bonus items' names
    static const ItemTables<kBonusItemCount> otherInfoItemBonus;    // what each bonus item is for

    // --- the index of every table, for the checks that read them all --------------------------------
    struct NamedTable {
        std::string_view name;
        const Table* table;
    };
    // The 134 plain tables in the class's order, then each item's table as "name[item]".
    static std::span<const NamedTable> EveryTable();
};

template <std::size_t Items>
const std::string& AllLanguages::Text(const ItemTables<Items>& tables, int item) {
    static const std::string empty;
    if (item < 0 || static_cast<std::size_t>(item) >= Items) return empty;
    return Text(tables[static_cast<std::size_t>(item)]);
}
