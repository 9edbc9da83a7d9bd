#include "platform/image/DecodeImage.h"

#include <algorithm>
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
    while (start < bytes.size() && bytes[start] == 0xFF)
        ++start;
    if (start == 0 || start >= bytes.size() || bytes[start] != 0xD8) return false; // not a JPEG
    for (std::size_t p = start; p + 4 <= bytes.size(); ++p) {
        if (bytes[p] != 0xFF || bytes[p + 1] != 0xC4) continue;
        const std::size_t end = p + 2 + ((std::size_t{bytes[p + 2]} << 8) | bytes[p + 3]);
        // The reader takes a table's counts even where the segment or the file runs short (as zeros).
        for (std::size_t table = p + 4; table < end && table < bytes.size();) {
            std::size_t symbols = 0;
            for (std::size_t i = 1; i <= 16 && table + i < bytes.size(); ++i)
                symbols += bytes[table + i];
            if (symbols > 256) return true;
            table += 17 + symbols;
        }
    }
    return false;
}

// The system's PNG reader sizes its buffer from a data chunk's declared length before reading it: a
// short file claiming a chunk of gigabytes made it reserve them. A PNG is walked chunk by chunk first,
// and every declared length (with its CRC) must fit in the bytes that remain, up to the end chunk.
bool HasPngChunkPastTheEnd(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < sizeof kSignature || !std::equal(kSignature, kSignature + 8, bytes.begin()))
        return false;                       // not a PNG
    constexpr std::size_t kHeaderBytes = 8; // length and type
    constexpr std::size_t kCrcBytes = 4;
    std::size_t at = sizeof kSignature;
    while (at + kHeaderBytes <= bytes.size()) {
        const std::size_t length = (std::size_t{bytes[at]} << 24) | (std::size_t{bytes[at + 1]} << 16) |
                                   (std::size_t{bytes[at + 2]} << 8) | bytes[at + 3];
        const std::size_t remaining = bytes.size() - at - kHeaderBytes;
        if (length > remaining || remaining - length < kCrcBytes) return true;
        if (std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + 8), "IEND"))
            return false;
        at += kHeaderBytes + length + kCrcBytes;
    }
    return false; // ends between chunks: the reader finds the missing end chunk itself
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
    if (HasOverfullHuffmanTable(bytes) || HasPngChunkPastTheEnd(bytes) || IsPnm(data, size)) return nullptr;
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
