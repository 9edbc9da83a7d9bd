// The index of every language table, built from the one list of their names.
#include "lang/AllLanguages.h"

#include <string>
#include <vector>

namespace {

// Adds one entry per item, such as shopPackage[0] to shopPackage[2]. The entry's name stays blank
// here because a view into names could dangle if that vector grew.
template <std::size_t Items>
void AddItems(std::vector<AllLanguages::NamedTable>& index, std::vector<std::string>& names,
              std::string_view name, const AllLanguages::ItemTables<Items>& tables) {
    for (std::size_t item = 0; item < Items; ++item) {
        names.push_back(std::string(name) + "[" + std::to_string(item) + "]");
        index.push_back({{}, &tables[item]});
    }
}

struct Index {
    std::vector<std::string> itemNames; // the storage of the item tables' names
    std::vector<AllLanguages::NamedTable> tables;

    Index() {
// The plain names are string literals made by the macro, so their views need no storage of their
// own.
#define TOLVANE_INDEX_TEXT(name) tables.push_back({#name, &AllLanguages::name});
        TOLVANE_ALL_TEXTS(TOLVANE_INDEX_TEXT)
#undef TOLVANE_INDEX_TEXT
        const std::size_t plain = tables.size();
        // Room for 7 + 10 + 3 + 2 * 5 = 30 names, one for each item added below.
        itemNames.reserve(AllLanguages::kCharacterCount + AllLanguages::kHoverboardCount +
                          AllLanguages::kPackageCount + 2 * AllLanguages::kBonusItemCount);
        AddItems(tables, itemNames, "heroInfoHero", AllLanguages::heroInfoHero);
        AddItems(tables, itemNames, "heroInfoHoverboard", AllLanguages::heroInfoHoverboard);
        AddItems(tables, itemNames, "shopPackage", AllLanguages::shopPackage);
        AddItems(tables, itemNames, "otherNameItemBonus", AllLanguages::otherNameItemBonus);
        AddItems(tables, itemNames, "otherInfoItemBonus", AllLanguages::otherInfoItemBonus);
        // The names are taken once the storage no longer moves.
        for (std::size_t i = plain; i < tables.size(); ++i) tables[i].name = itemNames[i - plain];
    }
};

} // namespace

// The index is built on the first call and kept until the program ends, so the returned span stays
// valid. It holds the tables' addresses, not copies of their texts.
std::span<const AllLanguages::NamedTable> AllLanguages::EveryTable() {
    static const Index index;
    return index.tables;
}
