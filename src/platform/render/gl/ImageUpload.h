#pragma once

#include "platform/render/gl/GlFunctions.h"

namespace engine {
struct Image;
}

namespace engine::gl {

// Sends an RGBA8 image to the texture bound to GL_TEXTURE_2D; an image with no size, or fewer bytes than
// its size says, becomes one white texel (drawn as the plain colour). Sampling is the caller's.
void UploadImage(const Functions& gl, const Image& image);

} // namespace engine::gl
