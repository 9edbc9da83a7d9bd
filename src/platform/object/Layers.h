#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Named layers (at most 32). The program declares its whole table once at start-up; layer 0 is always
// "Default". A name that is not in the table is a mistake (a misspelling): it is logged once and reads
// as Default, so it can never become a layer of its own.
class Layers {
public:
    static constexpr int kMaxLayers = 32;

    // The layers after "Default", in order: the first gets number 1. Declaring the same table again
    // changes nothing; a different one replaces it (and says so).
    static void Declare(std::initializer_list<std::string_view> names);

    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    static std::uint32_t Mask(std::string_view name) { return 1u << NameToLayer(name); }
    static std::uint32_t Mask(std::initializer_list<std::string_view> names);
};

} // namespace engine
