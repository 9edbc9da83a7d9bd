/*
 * Streams a whole interface draw list into one vertex and one index buffer, then issues one
 * indexed draw per non-empty batch in list order. Each batch picks its texture: a glyph page, an
 * image or a single white texel, all read by the same shader. The loop remembers the scissor,
 * texture and coverage it last set and touches GL only when they change, apart from the scissor
 * rectangle. Glyph pages are uploaded on first use and again when their revision differs.
 */
#include "platform/render/gl/UiRenderer.h"

#include "platform/image/Image.h"
#include "platform/render/gl/Shaders.h"
#include "platform/ui/draw/UiDrawList.h"
#include "platform/ui/text/TextMesh.h"

#include <cstddef>
#include <string_view>

namespace engine::gl {

namespace {

// Counted in calls to Draw, so the image textures are swept at calls 600, 1200 and so on.
constexpr std::uint64_t kSweepEveryFrames = 600;

// Screen pixels in, (0, 0) at the lower left.
constexpr std::string_view kUiVertexShader =
    "#version 300 es\n"
    "precision highp float;\n"
    "layout(location = 0) in vec2 aPosition;\n"
    "layout(location = 1) in vec2 aUv;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "uniform vec2 uScreen;\n"
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "void main() {\n"
    "    vUv = aUv;\n"
    "    vColor = aColor;\n"
    "    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);\n"
    "}\n";

// A sprite's texel times the vertex colour; a glyph page's texel is coverage and only scales the alpha.
constexpr std::string_view kUiFragmentShader =
    "#version 300 es\n"
    "precision mediump float;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "uniform sampler2D uTexture;\n"
    "uniform float uCoverage;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    vec4 texel = texture(uTexture, vUv);\n"
    "    if (uCoverage > 0.5) texel = vec4(1.0, 1.0, 1.0, texel.r);\n"
    "    fragColor = vColor * texel;\n"
    "}\n";

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer; this makes
// the cast in one place.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Acts on the texture bound at the time, so bind first. GL's default minifying filter expects
// mipmaps, and these textures have just one level; without GL_LINEAR here they would be incomplete
// and not sample properly.
void SetSampling(const Functions& gl) {
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Grows a stream buffer to hold `bytes` (by doubling, so a growing interface settles quickly), then
// fills its start.
void Stream(const Functions& gl, GLenum target, std::size_t& capacity, const void* data, std::size_t bytes) {
    // Capacity only grows: from empty, a request for 10000 bytes goes 4096, 8192, 16384.
    if (bytes > capacity) {
        while (capacity < bytes)
            capacity = capacity == 0 ? 4096 : capacity * 2;
    }
    // A fresh store each frame: the driver need not wait for last frame's draws to finish reading it.
    gl.BufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    // Only the used part is written; the rest of the store is undefined, and the indices must not
    // reach into it.
    gl.BufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

} // namespace

// Records the vertex layout once in the vertex array, so Draw only has to bind it. The context
// must be current here.
UiRenderer::UiRenderer(const Functions& gl, bool gles)
    : gl_(gl), program_(gl, gles, kUiVertexShader, kUiFragmentShader) {
    screenUniform_ = program_.Uniform("uScreen");
    textureUniform_ = program_.Uniform("uTexture");
    coverageUniform_ = program_.Uniform("uCoverage");

    gl.GenVertexArrays(1, &vao_);
    gl.GenBuffers(1, &vertices_);
    gl.GenBuffers(1, &indices_);
    gl.BindVertexArray(vao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vertices_);
    constexpr GLsizei stride = sizeof(UiVertex);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, position)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, uv)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, color)));
    // The index buffer binding is stored in the vertex array, so it is made while vao_ is bound
    // and Draw need not repeat it.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    gl.BindVertexArray(0);

    // Plain colour rectangles sample one white texel, so one shader serves them too.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    gl.GenTextures(1, &white_);
    gl.BindTexture(GL_TEXTURE_2D, white_);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    SetSampling(gl);
}

// Deletes GL names directly, so the context has to be current still.
UiRenderer::~UiRenderer() {
    for (auto& [key, page] : pages_)
        gl_.DeleteTextures(1, &page.id);
    gl_.DeleteTextures(1, &white_);
    gl_.DeleteBuffers(1, &indices_);
    gl_.DeleteBuffers(1, &vertices_);
    gl_.DeleteVertexArrays(1, &vao_);
}

void UiRenderer::Draw(const UiDrawList& list, glm::ivec2 viewport) {
    drawCalls_ = 0;
    // Comes before the early return, so frames with nothing to draw still count towards the sweep.
    if (++frames_ % kSweepEveryFrames == 0) textures_.Sweep();
    if (!valid() || list.batches.empty() || list.indices.empty()) return;

    gl_.Viewport(0, 0, viewport.x, viewport.y);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_FALSE);
    gl_.Disable(GL_CULL_FACE);
    gl_.Enable(GL_BLEND);
    // Alpha uses GL_ONE for the source so the target's coverage adds up: 0.5 over 0.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    gl_.BindVertexArray(vao_);
    // Unlike the index buffer, the GL_ARRAY_BUFFER binding is not part of the vertex array and
    // must be set again before streaming.
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertices_);
    Stream(gl_, GL_ARRAY_BUFFER, vertexCapacity_, list.vertices.data(),
           list.vertices.size() * sizeof(UiVertex));
    Stream(gl_, GL_ELEMENT_ARRAY_BUFFER, indexCapacity_, list.indices.data(),
           list.indices.size() * sizeof(std::uint32_t));

    gl_.UseProgram(program_.id());
    gl_.Uniform2f(screenUniform_, static_cast<float>(viewport.x), static_cast<float>(viewport.y));
    gl_.Uniform1i(textureUniform_, 0);
    // Selected before the loop because PageFor and the binds below act on the active unit, and the
    // sampler reads unit 0.
    gl_.ActiveTexture(GL_TEXTURE0);

    // The cached scissor state takes the test to be off on entry. Texture 0 and coverage -1 match
    // no real batch, so the first one drawn sets both.
    bool scissor = false;
    GLuint bound = 0;
    float coverage = -1.0f;
    for (const UiBatch& batch : list.batches) {
        if (batch.indexCount == 0) continue;
        if (batch.clipped != scissor) {
            scissor = batch.clipped;
            if (scissor)
                gl_.Enable(GL_SCISSOR_TEST);
            else
                gl_.Disable(GL_SCISSOR_TEST);
        }
        // Sent for each clipped batch, since neighbours may both be clipped but to different
        // rectangles.
        if (scissor) gl_.Scissor(batch.clip.x, batch.clip.y, batch.clip.z, batch.clip.w);
        // A glyph page wins over an image when a batch has both.
        const GLuint texture = batch.page != nullptr ? PageFor(*batch.page)
                               : batch.image         ? textures_.For(batch.image)
                                                     : white_;
        // PageFor may bind a page while uploading it, but it returns that same page's id, so the
        // comparison still leaves the right texture bound.
        if (texture != bound) {
            gl_.BindTexture(GL_TEXTURE_2D, texture);
            bound = texture;
        }
        const float wanted = batch.page != nullptr ? 1.0f : 0.0f;
        if (wanted != coverage) {
            gl_.Uniform1f(coverageUniform_, wanted);
            coverage = wanted;
        }
        // firstIndex counts indices while GL wants bytes: index 6 starts at byte 24.
        gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                         Offset(batch.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
    // A scissor left on, or a depth mask left off, would also limit the next clear. Depth test and
    // culling stay off, so later drawing sets them itself.
    if (scissor) gl_.Disable(GL_SCISSOR_TEST);
    gl_.Disable(GL_BLEND);
    gl_.DepthMask(GL_TRUE);
    gl_.BindVertexArray(0);
}

// Pages are never freed while the program runs, so their address is theirs for good.
GLuint UiRenderer::PageFor(const text::AtlasPage& page) {
    auto [it, added] = pages_.try_emplace(&page);
    GpuPage& gpu = it->second;
    // A new entry starts at revision 0, which a page's own revision could equal; testing added
    // makes sure its first upload happens.
    if (!added && gpu.revision == page.revision) return gpu.id;
    if (gpu.id == 0) gl_.GenTextures(1, &gpu.id);
    gpu.revision = page.revision;
    gl_.BindTexture(GL_TEXTURE_2D, gpu.id);
    // Rows are tightly packed single bytes. Under the default alignment of 4, a page 5 wide would
    // be read as 8 bytes per row.
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Keeps the upload from reading past the end of alpha. A page that falls short gets one texel
    // of zero coverage, so its glyphs are invisible until its revision changes.
    const bool complete =
        page.width > 0 && page.height > 0 &&
        page.alpha.size() >= static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height);
    const std::uint8_t none = 0;
    if (complete)
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.width, page.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                       page.alpha.data());
    else
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &none);
    SetSampling(gl_);
    return gpu.id;
}

} // namespace engine::gl
