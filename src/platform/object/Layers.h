#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Named layers (at most 32). "Default" is layer 0; other names get the next free number on first use,
// so scenes and game code can simply refer to layers by name.
class Layers {
public:
    static constexpr int kMaxLayers = 32;
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    static std::uint32_t Mask(std::string_view name) { return 1u << NameToLayer(name); }
    static std::uint32_t Mask(std::initializer_list<std::string_view> names);
};

} // namespace engine
