#include "platform/image/DecodeImage.h"

#include <climits>

#include <stb_image.h>

namespace engine {

namespace {
// A picture larger than this per side is refused before any pixel memory is taken.
constexpr int kMaxSide = 8192;

// The system's JPEG reader trusts the symbol counts of a Huffman table: a table of more than 256 symbols
// (corrupt by definition) writes past the reader's arrays. Every table a JPEG holds is checked first.
bool HasOverfullHuffmanTable(std::span<const std::uint8_t> bytes) {
    std::size_t start = 0;
    while (start < bytes.size() && bytes[start] == 0xFF) ++start;
    if (start == 0 || start >= bytes.size() || bytes[start] != 0xD8) return false; // not a JPEG
    for (std::size_t p = start; p + 4 <= bytes.size(); ++p) {
        if (bytes[p] != 0xFF || bytes[p + 1] != 0xC4) continue;
        const std::size_t end = p + 2 + ((std::size_t{bytes[p + 2]} << 8) | bytes[p + 3]);
        // The reader takes a table's counts even where the segment or the file runs short (as zeros).
        for (std::size_t table = p + 4; table < end && table < bytes.size();) {
            std::size_t symbols = 0;
            for (std::size_t i = 1; i <= 16 && table + i < bytes.size(); ++i) symbols += bytes[table + i];
            if (symbols > 256) return true;
            table += 17 + symbols;
        }
    }
    return false;
}

// The system's PNM reader overflows on a long number in the header and reads past its buffer for 16-bit
// pictures; the game reads none of the format, so PNM is refused outright.
bool IsPnm(const stbi_uc* data, int size) {
    return size >= 2 && data[0] == 'P' && (data[1] == '5' || data[1] == '6');
}
} // namespace

std::shared_ptr<const Image> DecodeImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Before the reader looks at the header: reading a JPEG's header already builds its tables.
    if (HasOverfullHuffmanTable(bytes) || IsPnm(data, size)) return nullptr;
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return nullptr;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;

    // Rows from the top whatever another part of the program has asked of the decoder's global flag.
    stbi_set_flip_vertically_on_load_thread(0);
    stbi_uc* pixels = stbi_load_from_memory(data, size, &width, &height, &channels, STBI_rgb_alpha);
    if (!pixels) return nullptr;
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->rgba.assign(pixels,
                       pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

} // namespace engine
