#include "platform/object/Layers.h"

#include <array>
#include <stdexcept>

namespace engine {

namespace {
struct LayerTable {
    std::array<std::string, Layers::kMaxLayers> names{"Default"};
    int used = 1;
};
LayerTable& Table() {
    static LayerTable table;
    return table;
}
} // namespace

int Layers::NameToLayer(std::string_view name) {
    LayerTable& table = Table();
    for (int i = 0; i < table.used; ++i)
        if (table.names[i] == name) return i;
    if (table.used == kMaxLayers) throw std::length_error("more than 32 layers");
    table.names[table.used] = std::string(name);
    return table.used++;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    LayerTable& table = Table();
    return (layer >= 0 && layer < table.used) ? table.names[layer] : none;
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto name : names) mask |= Mask(name);
    return mask;
}

} // namespace engine
