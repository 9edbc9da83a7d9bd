/*
 * Pins the list EveryTable returns: its length, names that are unique, texts that are not empty,
 * and plain tables placed before the item tables.
 */
#include "lang/AllLanguages.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(TableIndex, HoldsEveryTableOnceInTheClassOrder) {
    const auto tables = AllLanguages::EveryTable();
    constexpr std::size_t kPlain = 134;
    constexpr std::size_t kItems = AllLanguages::kCharacterCount + AllLanguages::kHoverboardCount +
                                   AllLanguages::kPackageCount + 2 * AllLanguages::kBonusItemCount;
    ASSERT_EQ(tables.size(), kPlain + kItems);
    std::set<std::string_view> names;
    for (const auto& entry : tables) {
        // The insert reports false when the name is already in the set.
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " twice";
        for (const std::string& text : *entry.table) EXPECT_FALSE(text.empty()) << entry.name;
    }
    EXPECT_EQ(tables.front().name, "menuWaitMoment");
    // Plain tables fill positions 0 to 133, so the first item table stands at 134.
    EXPECT_EQ(tables[kPlain - 1].name, "notifiContent");
    EXPECT_EQ(tables[kPlain].name, "heroInfoHero[0]");
    EXPECT_EQ(tables.back().name, "otherInfoItemBonus[4]");
}

} // namespace
