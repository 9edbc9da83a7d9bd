#include "platform/image/DecodeImage.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <string>
#include <vector>

using engine::DecodeImage;

namespace {

std::vector<std::uint8_t> SmallJpeg() {
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> pixels(8 * 6 * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i * 5);
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::uint8_t*>(data);
            static_cast<std::vector<std::uint8_t>*>(context)->insert(
                static_cast<std::vector<std::uint8_t>*>(context)->end(), bytes, bytes + size);
        },
        &out, 8, 6, 3, pixels.data(), 80);
    return out;
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

std::vector<std::uint8_t> Chunk(const char* type, std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> chunk;
    const auto length = static_cast<std::uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.push_back(static_cast<std::uint8_t>(length >> shift));
    for (int i = 0; i < 4; ++i)
        chunk.push_back(static_cast<std::uint8_t>(type[i]));
    chunk.insert(chunk.end(), data.begin(), data.end());
    chunk.resize(chunk.size() + 4, 0); // the reader does not check the CRC
    return chunk;
}

// An 8x6 picture of noise (so its compressed data is long enough to split), written as a PNG whose
// compressed data is spread over two chunks, the first of firstPart bytes.
std::vector<std::uint8_t> PngWithTwoDataChunks(std::size_t firstPart) {
    std::vector<std::uint8_t> pixels(8 * 6 * 4);
    std::uint32_t noise = 12345;
    for (auto& p : pixels)
        p = static_cast<std::uint8_t>((noise = noise * 1103515245u + 12345u) >> 24);
    std::vector<std::uint8_t> png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::uint8_t*>(data);
            auto* out = static_cast<std::vector<std::uint8_t>*>(context);
            out->insert(out->end(), bytes, bytes + size);
        },
        &png, 8, 6, 4, pixels.data(), 8 * 4);
    // Signature and header (33 bytes), one data chunk, the end chunk.
    constexpr std::size_t kDataAt = 33;
    const std::size_t length = (std::size_t{png[kDataAt]} << 24) | (std::size_t{png[kDataAt + 1]} << 16) |
                               (std::size_t{png[kDataAt + 2]} << 8) | png[kDataAt + 3];
    const std::span<const std::uint8_t> data(png.data() + kDataAt + 8, length);
    std::vector<std::uint8_t> split(png.begin(), png.begin() + kDataAt);
    for (const auto& chunk :
         {Chunk("IDAT", data.first(firstPart)), Chunk("IDAT", data.subspan(firstPart)), Chunk("IEND", {})})
        split.insert(split.end(), chunk.begin(), chunk.end());
    return split;
}

// The most address space this process has ever held, in kibibytes.
long PeakAddressSpaceKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmPeak:", 0) == 0) return std::stol(line.substr(7));
    return -1;
}

} // namespace

// A JPEG whose Huffman table claims more than 256 symbols made the system's reader write past its
// tables. Here the bad table is one no scan uses, so the reader would otherwise go on and decode the
// picture; it is refused, while the same picture without it still decodes.
TEST(DecodeImage, RefusesAJpegWithAnOverfullHuffmanTable) {
    std::vector<std::uint8_t> jpeg = SmallJpeg();
    const auto good = DecodeImage(jpeg);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->width, 8);
    EXPECT_EQ(good->height, 6);
    EXPECT_EQ(good->rgba.size(), 8u * 6u * 4u);

    // AC table 3 with 17 codes of 15 bits and 255 of 16 bits: 272 symbols, right after the start.
    std::vector<std::uint8_t> table = {0xFF, 0xC4, 0x01, 0x23, 0x13};
    table.reserve(2 + 0x0123); // one buffer: GCC 12 at -O3 misreads the growth of a small one (-Warray-bounds)
    table.resize(table.size() + 14, 0);
    table.push_back(17);
    table.push_back(255);
    table.resize(table.size() + 272, 0x01);
    ASSERT_EQ(table.size(), 2u + 0x0123u); // the marker, then the length it states
    jpeg.insert(jpeg.begin() + 2, table.begin(), table.end());
    EXPECT_EQ(DecodeImage(jpeg), nullptr);
}

// The system's PNM reader read past its buffer for 16-bit pictures and overflowed on long header
// numbers; the game reads no PNM, so none decodes.
TEST(DecodeImage, RefusesPnm) {
    for (const char* header : {"P5 4 3 65535\n", "P6 4 3 1000\n", "P5 4 3 255\n", "P6 4 3 255\n"}) {
        std::vector<std::uint8_t> pnm = Bytes(header);
        pnm.resize(pnm.size() + 4 * 3 * 3 * 2, 0x40);
        EXPECT_EQ(DecodeImage(pnm), nullptr) << header;
    }
}

// A 159-byte PNG whose second data chunk claims 1.7 GB made the reader reserve 2 GiB for it before
// finding that the file ends 46 bytes later. A chunk longer than what is left is refused before any
// decoding; the same picture with honest lengths still decodes.
TEST(DecodeImage, RefusesAPngChunkLongerThanTheFile) {
    constexpr std::size_t kFirstPart = 60;
    const std::vector<std::uint8_t> honest = PngWithTwoDataChunks(kFirstPart);
    const auto good = DecodeImage(honest);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->width, 8);
    EXPECT_EQ(good->height, 6);

    std::vector<std::uint8_t> lying = honest;
    const std::size_t secondChunk = 33 + 12 + kFirstPart;
    ASSERT_EQ(std::string(lying.begin() + static_cast<long>(secondChunk) + 4,
                          lying.begin() + static_cast<long>(secondChunk) + 8),
              "IDAT");
    PutBigEndian(lying, secondChunk, 1'700'000'000u);
    ASSERT_GT(lying.size(), 159u);
    lying.resize(159);

    const long before = PeakAddressSpaceKib();
    ASSERT_GT(before, 0);
    EXPECT_EQ(DecodeImage(lying), nullptr);
    EXPECT_LT(PeakAddressSpaceKib() - before, 256 * 1024)
        << "address space taken for a chunk the file cannot hold";

    // Bytes after the end chunk belong to no chunk; the picture still reads.
    std::vector<std::uint8_t> trailing = honest;
    trailing.insert(trailing.end(), {0xFF, 0xFF, 0xFF, 0xFF, 'J', 'U', 'N', 'K'});
    EXPECT_TRUE(DecodeImage(trailing));
}
