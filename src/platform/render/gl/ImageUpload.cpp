/*
 * Fills level 0 of the texture the caller has already bound from an image's pixels, or from one
 * white texel when the pixels cannot cover the size. It sets no filters and makes no mipmaps, so
 * the caller must do so before sampling.
 */
#include "platform/render/gl/ImageUpload.h"

#include <cstddef>
#include <cstdint>

#include "platform/image/Image.h"

namespace engine::gl {

void UploadImage(const Functions& gl, const Image& image) {
    // Zero or negative sizes fail before the casts. A 4 x 2 image needs 32 bytes; more than that
    // is accepted and the rest ignored.
    const bool complete = image.width > 0 && image.height > 0 &&
                          image.rgba.size() >= static_cast<std::size_t>(image.width) *
                                                   static_cast<std::size_t>(image.height) * 4;
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // This is context state, not the texture's, and it stays at 1 after the call.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (complete)
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                      image.rgba.data());
    else
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

} // namespace engine::gl
