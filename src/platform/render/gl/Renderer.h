#pragma once

#include "platform/render/gl/GlFunctions.h"
#include "platform/render/gl/ImageTextures.h"
#include "platform/render/gl/Program.h"

#include <cstddef>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
struct Image;
class Material;
class Mesh;
class ParticleWorld;
class RenderWorld;
} // namespace engine

namespace engine::gl {

// What the last Draw did, for benchmarks and tests.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    std::size_t instances = 0; // mesh renderers drawn
    std::size_t culled = 0;    // mesh renderers outside every view
    std::size_t triangles = 0;
    std::size_t particles = 0;
};

// Draws a RenderWorld (and the particles of a ParticleWorld) into the current GL context at the end of a
// frame. For each enabled camera by depth: clear, the sky, the opaque mesh renderers grouped by material
// and mesh (one instanced draw per group), the transparent ones back to front, then the particles.
// Meshes and textures go to the GPU once and are kept by pointer while their asset lives (a mesh again
// after its revision changes). Make it after the context and destroy it before.
class Renderer {
public:
    Renderer(const Functions& gl, bool gles);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False when a shader failed (the log says why); Draw then only clears.
    bool valid() const;
    void Draw(const RenderWorld& render, const ParticleWorld* particles, glm::ivec2 viewport);
    const RenderStats& stats() const { return stats_; }

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> asset;
        std::uint64_t revision = 0;
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
        glm::vec3 centre{0.0f};
        float radius = 0.0f;
    };
    // One mesh renderer to draw: sorted into runs of the same material and mesh.
    struct Item {
        const Material* material;
        GpuMesh* mesh;
        float depth; // ahead of the camera, for the back-to-front order
        std::uint32_t matrix;
    };

    GpuMesh* MeshFor(const std::shared_ptr<const Mesh>& mesh);
    void Upload(GpuMesh& gpu, const Mesh& mesh);
    void Sweep();
    void DrawSky(const RenderWorld& render, const glm::mat4& view, const glm::mat4& projection);
    void DrawItems(std::size_t first, std::size_t last);
    void UseMaterial(const Material& material);
    void DrawParticles(const ParticleWorld& particles, std::uint32_t mask);

    const Functions& gl_;
    Program mesh_;
    Program sky_;
    Program particle_;
    GLuint instanceBuffer_ = 0, particleBuffer_ = 0, particleVao_ = 0, emptyVao_ = 0, white_ = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    ImageTextures textures_{gl_, TextureSampling::WorldMipmapped};
    std::vector<Item> items_;
    std::vector<glm::mat4> matrices_;
    std::vector<glm::mat4> ordered_; // the matrices in drawing order, as they go to the GPU
    std::vector<glm::vec4> particleData_;
    const Material* boundMaterial_ = nullptr;
    std::uint64_t frames_ = 0;
    RenderStats stats_;

    struct MeshUniforms {
        GLint view, projection, bend, sunToward, sunColor, ambient, color, options, texture, fogged, fogColor,
            fog;
    } meshU_{};
    struct SkyUniforms {
        GLint inverseViewProjection, horizon, zenith, rotation, texture;
    } skyU_{};
    struct ParticleUniforms {
        GLint view, projection, bend, fogColor, fog;
    } particleU_{};
};

} // namespace engine::gl
