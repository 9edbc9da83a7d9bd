#pragma once

#include <filesystem>
#include <string>

#include "platform/image/Image.h"

namespace engine {

// Saves a picture as a PNG file (screenshots). Returns false when it cannot be written.
bool WritePng(const Image& image, const std::filesystem::path& file);
// The same picture as the bytes of a PNG file, as an HTTP body carries it; empty for a malformed image.
std::string EncodePng(const Image& image);

} // namespace engine
