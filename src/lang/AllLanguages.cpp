/*
 * Picks a table's entry by Modules::indexLanguage, using entry 0 when the index is out of range.
 */
#include "lang/AllLanguages.h"

#include "core/Modules.h"

const std::string& AllLanguages::Text(const Table& table) {
    const int index = Modules::indexLanguage;
    if (index < 0 || index >= static_cast<int>(table.size())) return table[0];
    return table[static_cast<std::size_t>(index)];
}
