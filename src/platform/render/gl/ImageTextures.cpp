/*
 * Turns shared images into GL textures and frees them when the images are gone. A lookup goes by
 * the image's address: a live entry gives back its texture at once, while a new or expired one is
 * filled from the image's pixels and gets the sampling chosen for the whole cache. The entries
 * hold weak pointers, so the cache does not keep an image alive, and Sweep has to be called from
 * time to time to delete the textures of dead ones. All of this calls GL, the destructor included,
 * so the context must be current throughout.
 */
#include "platform/render/gl/ImageTextures.h"

#include <cstddef>
#include <cstdint>

#include "platform/image/Image.h"

namespace engine::gl {

ImageTextures::~ImageTextures() {
    for (auto& [key, texture] : textures_) gl_.DeleteTextures(1, &texture.id);
}

// The image must not be null, since a miss reads its size and pixels. A hit returns without
// binding anything, so callers bind the returned id themselves. Pixels changed in place are not
// noticed: while the image lives, its first upload stands.
GLuint ImageTextures::For(const std::shared_ptr<const Image>& image) {
    // Leaves an entry that is already there untouched; a new address gets an empty one with id 0.
    auto [it, added] = textures_.try_emplace(image.get());
    Entry& texture = it->second;
    // An expired entry is another image that once lived at the same address.
    if (!added && !texture.asset.expired()) return texture.id;
    // An expired entry still owns its texture name, which is reused: TexImage2D below replaces the
    // old size and pixels.
    if (texture.id == 0) gl_.GenTextures(1, &texture.id);
    texture.asset = image;
    gl_.BindTexture(GL_TEXTURE_2D, texture.id);

    // The signs are tested first, so a negative size is never turned into a huge unsigned one. The
    // product is then taken in size_t: a 2 x 2 image needs 16 bytes, while 32768 x 32768 x 4 would
    // no longer fit in 32 bits.
    const bool complete = image->width > 0 && image->height > 0 &&
                          image->rgba.size() >= static_cast<std::size_t>(image->width) *
                                                    static_cast<std::size_t>(image->height) * 4;
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // Rows are packed with no padding. A left-over alignment of 8 would read the 12-byte rows of a
    // 3-texel-wide image as 16 bytes each.
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (complete)
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       image->rgba.data());
    else
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

    if (sampling_ == TextureSampling::WorldMipmapped) {
        // The smaller levels are made from level 0, so this has to follow the upload. Without them
        // the mipmapped filter below would leave the texture incomplete.
        gl_.GenerateMipmap(GL_TEXTURE_2D);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        // Only the horizontal direction repeats; clamping here keeps the top row from blending
        // with the bottom one.
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        // GL's default minifying filter expects mipmaps, which this branch does not make, so it
        // must be replaced for the texture to be usable.
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return texture.id;
}

void ImageTextures::Sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.asset.expired()) {
            gl_.DeleteTextures(1, &it->second.id);
            // Erasing gives back the next entry, so the loop moves on by itself only when nothing
            // was erased.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::gl
