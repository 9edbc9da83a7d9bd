#pragma once

#include <filesystem>

#include "platform/image/Image.h"

namespace engine {

// Saves a picture as a PNG file (screenshots). Returns false when it cannot be written.
bool WritePng(const Image& image, const std::filesystem::path& file);

} // namespace engine
