#pragma once

#include "platform/render/gl/GlFunctions.h"
#include "platform/render/gl/ImageTextures.h"
#include "platform/render/gl/Program.h"

#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <unordered_map>

namespace engine {
struct Image;
struct UiDrawList;
namespace text {
struct AtlasPage;
}
} // namespace engine

namespace engine::gl {

// Draws the interface's draw list over the 3-D view: in its order, blended with straight alpha (as the
// sprites' images are made), no depth test, each clipped batch inside its scissor rectangle. Sprite
// images go to the GPU once and are kept by pointer while they live; glyph pages are single-channel
// coverage textures, sent again only when their revision grows. Make it after the context and destroy it
// before.
class UiRenderer {
public:
    UiRenderer(const Functions& gl, bool gles);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // False when its shader failed (the log says why); Draw then draws nothing.
    bool valid() const { return program_.valid(); }
    void Draw(const UiDrawList& list, glm::ivec2 viewport);
    // Draw calls of the last Draw.
    int drawCalls() const { return drawCalls_; }

private:
    struct GpuPage {
        std::uint64_t revision = 0;
        GLuint id = 0;
    };
    GLuint PageFor(const text::AtlasPage& page);

    const Functions& gl_;
    Program program_;
    GLint screenUniform_ = -1, textureUniform_ = -1, coverageUniform_ = -1;
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0, white_ = 0;
    std::size_t vertexCapacity_ = 0, indexCapacity_ = 0; // bytes the buffers hold
    ImageTextures textures_{gl_, TextureSampling::InterfaceClamped};
    std::unordered_map<const text::AtlasPage*, GpuPage> pages_;
    std::uint64_t frames_ = 0;
    int drawCalls_ = 0;
};

} // namespace engine::gl
