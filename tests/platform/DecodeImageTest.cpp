#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "platform/image/DecodeImage.h"

using engine::DecodeImage;

namespace {

std::vector<std::uint8_t> SmallJpeg() {
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> pixels(8 * 6 * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 5);
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::uint8_t*>(data);
            static_cast<std::vector<std::uint8_t>*>(context)->insert(
                static_cast<std::vector<std::uint8_t>*>(context)->end(), bytes, bytes + size);
        },
        &out, 8, 6, 3, pixels.data(), 80);
    return out;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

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
