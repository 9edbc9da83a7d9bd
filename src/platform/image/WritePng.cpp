/*
 * Turns RGBA pixels into PNG, either straight to a file or into a string in memory. Both ways
 * first check the pixel buffer against the stated size, because the encoder reads height rows of
 * width * 4 bytes without knowing the vector's length.
 */
#include "platform/image/WritePng.h"

#include <stb_image_write.h>

namespace engine {

namespace {
bool WellFormed(const Image& image) {
    // Widened before multiplying, so large sides do not overflow int.
    const std::size_t expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    return image.width > 0 && image.height > 0 && image.rgba.size() == expected;
}
} // namespace

bool WritePng(const Image& image, const std::filesystem::path& file) {
    if (!WellFormed(image)) return false;
    return stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

std::string EncodePng(const Image& image) {
    std::string png;
    if (!WellFormed(image)) return png;
    stbi_write_png_to_func(
        [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
        &png, image.width, image.height, 4, image.rgba.data(), image.width * 4);
    return png;
}

} // namespace engine
