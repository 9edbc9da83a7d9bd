#pragma once

#include <string_view>

// The names of the copies the hero wears while a power-up runs; the power-ups find them by these names.
namespace worn {
inline constexpr std::string_view kSkis = "Skis";
inline constexpr std::string_view kShoeLeft = "ShoeLeft";
inline constexpr std::string_view kShoeRight = "ShoeRight";
inline constexpr std::string_view kMagnet = "Magnet";
inline constexpr std::string_view kRocket = "Rocket";
inline constexpr std::string_view kCable = "Cable";
inline constexpr std::string_view kParasol = "Parasol";
} // namespace worn
