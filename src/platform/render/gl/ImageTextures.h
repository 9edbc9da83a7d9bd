#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/gl/GlFunctions.h"

namespace engine {
struct Image;
}

namespace engine::gl {

// How a cache's textures are sampled: the world's (mipmapped, repeating across, a sky's panorama say) or
// the interface's (linear, clamped at every edge).
enum class TextureSampling { WorldMipmapped, InterfaceClamped };

// The GL textures of RGBA8 images, sent once per image and kept by its address while the image lives; an
// address reused by a new image is sent again. An image with no size, or fewer bytes than its size says,
// becomes one white texel (drawn as the plain colour). Make it after the context and destroy it before.
class ImageTextures {
public:
    ImageTextures(const Functions& gl, TextureSampling sampling) : gl_(gl), sampling_(sampling) {}
    ~ImageTextures();
    ImageTextures(const ImageTextures&) = delete;
    ImageTextures& operator=(const ImageTextures&) = delete;

    // The image's texture, sent now when it is new; left bound to GL_TEXTURE_2D when it was sent.
    GLuint For(const std::shared_ptr<const Image>& image);
    // Lets go of the textures of images that are gone.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Image> asset;
        GLuint id = 0;
    };
    const Functions& gl_;
    TextureSampling sampling_;
    std::unordered_map<const Image*, Entry> textures_;
};

} // namespace engine::gl
