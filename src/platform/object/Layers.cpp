/*
 * Holds one process-wide table of layer names, where a name's index is its layer number and its
 * bit in a mask. Declare replaces the table as a whole, and lookups scan only the used entries.
 */
#include "platform/object/Layers.h"

#include <array>
#include <set>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace engine {

namespace {
struct LayerTable {
    std::array<std::string, Layers::kMaxLayers> names{"Default"};
    int used = 1;
    std::set<std::string, std::less<>> reportedUnknown;
};
LayerTable& Table() {
    static LayerTable table;
    return table;
}
} // namespace

void Layers::Declare(std::initializer_list<std::string_view> names) {
    LayerTable& table = Table();
    if (names.size() + 1 > kMaxLayers) {
        Log::Error(fmt::format("a layer table of {} layers is more than 32: not declared", names.size() + 1));
        return;
    }
    // The size is compared first, so a list of another length never reaches the name comparison.
    bool same = static_cast<int>(names.size()) + 1 == table.used;
    int index = 1;
    for (std::string_view name : names) same = same && table.names[index++] == name;
    if (same) return;
    if (table.used > 1) Log::Warning("the layer table is declared anew");
    // The fresh table also forgets which unknown names were reported, so each can be logged once
    // more.
    table = LayerTable{};
    for (std::string_view name : names) table.names[table.used++] = std::string(name);
}

int Layers::NameToLayer(std::string_view name) {
    LayerTable& table = Table();
    for (int i = 0; i < table.used; ++i)
        if (table.names[i] == name) return i;
    if (table.reportedUnknown.insert(std::string(name)).second)
        Log::Error(fmt::format("no layer named \"{}\"; using Default", name));
    return 0;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    LayerTable& table = Table();
    return (layer >= 0 && layer < table.used) ? table.names[layer] : none;
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // With names for layers 1 and 3 the mask is 2 | 8 = 10; an unknown name adds bit 0.
    for (auto name : names) mask |= Mask(name);
    return mask;
}

} // namespace engine
