// Pictures read from files and downloads: any bytes must decode to a consistent image or to nothing.
#include "FuzzCheck.h"
#include "platform/image/DecodeImage.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = engine::DecodeImage(std::span<const std::uint8_t>(data, size));
    if (!image) return 0;
    FUZZ_CHECK(image->width > 0 && image->height > 0);
    FUZZ_CHECK(image->width <= 8192 && image->height <= 8192);
    FUZZ_CHECK(image->rgba.size() ==
               static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4);
    // Touch every pixel so a short buffer shows up under the address checker.
    unsigned sum = 0;
    for (const std::uint8_t byte : image->rgba) sum += byte;
    FUZZ_CHECK(sum <= image->rgba.size() * 255u);
    return 0;
}
