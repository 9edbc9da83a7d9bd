#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/image/Image.h"

namespace engine {

// Decodes a PNG, JPEG, GIF (first frame), BMP, TGA or PSD held in memory into RGBA rows from the top.
// Returns nullptr for bytes that are not a picture it can read.
std::shared_ptr<const Image> DecodeImage(std::span<const std::uint8_t> bytes);

} // namespace engine
