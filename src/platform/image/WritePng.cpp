#include "platform/image/WritePng.h"

#include <stb_image_write.h>

namespace engine {

bool WritePng(const Image& image, const std::filesystem::path& file) {
    const std::size_t expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) return false;
    return stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

} // namespace engine
