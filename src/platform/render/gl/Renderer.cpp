/*
 * Draws a render world through each of its cameras with instanced GL calls. For each camera, Draw
 * clears, draws the sky if it applies, gathers the visible renderers into items, sorts them, sends
 * their matrices in that order to one buffer, and has DrawItems turn runs of equal material and
 * mesh into single calls; blended items and then particles come last. Meshes and textures are
 * uploaded when first needed and kept by address, and Sweep frees those whose assets are gone. The
 * helpers lean on GL state and on lists set up by Draw, so their order matters.
 */
#include "platform/render/gl/Renderer.h"

#include "platform/image/Image.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/Shaders.h"
#include "platform/render/gl/ViewMath.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace engine::gl {

namespace {

// Attributes 0 to 3 hold the mesh's own vertex data, so the matrix starts right after them.
constexpr GLuint kModelAttribute = 4; // four columns, attributes 4 to 7
// About ten seconds at 60 frames a second.
constexpr std::uint64_t kSweepEveryFrames = 600;
// Opaque renderers are drawn in these bands of distance, nearest first.
constexpr std::array<float, 3> kDepthBands = {20.0f, 50.0f, 100.0f};

// With a buffer bound, GL takes a byte offset through a parameter that is typed as a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

GLsizeiptr Bytes(std::size_t count, std::size_t size) {
    return static_cast<GLsizeiptr>(count * size);
}

} // namespace

// Needs a current context and loaded functions. A program that fails to build does not stop
// construction: its uniform locations become -1, and valid has to be asked afterwards.
Renderer::Renderer(const Functions& gl, bool gles)
    : gl_(gl), mesh_(gl, gles, kMeshVertexShader, kMeshFragmentShader),
      sky_(gl, gles, kSkyVertexShader, kSkyFragmentShader),
      particle_(gl, gles, kParticleVertexShader, kParticleFragmentShader) {
    // The locations are filled by position, so their order must follow the fields of the struct; a
    // swap would still compile, as they are all plain integers.
    meshU_ = {mesh_.Uniform("uView"),      mesh_.Uniform("uProjection"), mesh_.Uniform("uBend"),
              mesh_.Uniform("uSunToward"), mesh_.Uniform("uSunColor"),   mesh_.Uniform("uAmbient"),
              mesh_.Uniform("uColor"),     mesh_.Uniform("uOptions"),    mesh_.Uniform("uTexture"),
              mesh_.Uniform("uFogged"),    mesh_.Uniform("uFogColor"),   mesh_.Uniform("uFog")};
    skyU_ = {sky_.Uniform("uInverseViewProjection"), sky_.Uniform("uHorizon"), sky_.Uniform("uZenith"),
             sky_.Uniform("uRotation"), sky_.Uniform("uTexture")};
    particleU_ = {particle_.Uniform("uView"), particle_.Uniform("uProjection"), particle_.Uniform("uBend"),
                  particle_.Uniform("uFogColor"), particle_.Uniform("uFog")};

    gl.GenBuffers(1, &instanceBuffer_);
    gl.GenBuffers(1, &particleBuffer_);
    // A desktop core context does not draw without a vertex array bound, even when no attribute is
    // read, as is the case for the sky.
    gl.GenVertexArrays(1, &emptyVao_);
    // The particles' quads come from the vertex number; each particle is one instance of centre, size,
    // colour.
    gl.GenVertexArrays(1, &particleVao_);
    gl.BindVertexArray(particleVao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    for (GLuint attribute = 0; attribute < 2; ++attribute) {
        gl.EnableVertexAttribArray(attribute);
        // One particle takes 32 bytes: attribute 0 at byte 0 holds centre and size, attribute 1 at
        // byte 16 the colour. The call records the buffer bound at this moment, so DrawParticles
        // can refill that buffer later and only bind the vertex array.
        gl.VertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(glm::vec4),
                               Offset(attribute * sizeof(glm::vec4)));
        // Moves on once per instance, so all four corners of a quad read the same particle.
        gl.VertexAttribDivisor(attribute, 1);
    }
    gl.BindVertexArray(0);

    // Untextured materials sample one white texel, so one shader serves both.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    gl.GenTextures(1, &white_);
    gl.BindTexture(GL_TEXTURE_2D, white_);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default filter wants mipmaps, and this texture has a single level.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The programs and the texture cache are members that free themselves after this body, so the
// context must stay current until the whole object is gone.
Renderer::~Renderer() {
    for (auto& [key, gpu] : meshes_) {
        gl_.DeleteVertexArrays(1, &gpu.vao);
        gl_.DeleteBuffers(1, &gpu.vertices);
        gl_.DeleteBuffers(1, &gpu.indices);
    }
    gl_.DeleteTextures(1, &white_);
    gl_.DeleteVertexArrays(1, &particleVao_);
    gl_.DeleteVertexArrays(1, &emptyVao_);
    gl_.DeleteBuffers(1, &particleBuffer_);
    gl_.DeleteBuffers(1, &instanceBuffer_);
}

bool Renderer::valid() const {
    return mesh_.valid() && sky_.valid() && particle_.valid();
}

void Renderer::Draw(const RenderWorld& render, const ParticleWorld* particles, glm::ivec2 viewport) {
    stats_ = {};
    // Sweeping comes before any item is gathered, so no item of this frame can point to an entry
    // that was just erased.
    if (++frames_ % kSweepEveryFrames == 0) Sweep();
    const RenderSettings& settings = render.settings();
    gl_.Viewport(0, 0, viewport.x, viewport.y);
    // Clearing depth obeys the depth mask, so it must be on first.
    gl_.DepthMask(GL_TRUE);
    const std::vector<Camera*> cameras = render.cameras();
    // With nothing to look through, or a program that did not build, the frame is just the fog
    // colour.
    if (cameras.empty() || !valid()) {
        gl_.ClearColor(settings.fogColor.r, settings.fogColor.g, settings.fogColor.b, 1.0f);
        gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // A window of height 0 would otherwise divide by zero.
    const float aspect = static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
    const glm::vec4 bend = BendValues(render.curvedWorld());
    // The setting points along the light, the shader gets the way back to the sun. The direction
    // must not be zero, as it could not be normalized.
    const glm::vec3 sunToward = -glm::normalize(settings.sunDirection);
    // The third value is the switch: 1 for fog, 0 for none.
    const glm::vec3 fog(settings.fogStart, settings.fogEnd, settings.fog ? 1.0f : 0.0f);

    bool first = true;
    for (const Camera* camera : cameras) {
        ++stats_.cameras;
        // The first camera clears everything, later ones only depth unless they bring a colour of their own.
        GLbitfield clear = GL_DEPTH_BUFFER_BIT;
        const bool ownColor = camera->clearColor;
        if (first || ownColor) {
            const glm::vec4 color = ownColor ? camera->background : settings.fogColor;
            gl_.ClearColor(color.r, color.g, color.b, 1.0f);
            clear |= GL_COLOR_BUFFER_BIT;
        }
        gl_.DepthMask(GL_TRUE);
        gl_.Clear(clear);
        const glm::mat4 view = ViewMatrix(*camera);
        const glm::mat4 projection = ProjectionMatrix(*camera, aspect);
        // Only a first camera without a colour of its own gets the sky. It is drawn before the
        // meshes and without depth, so they all land on top of it.
        if (first && !ownColor && settings.sky) DrawSky(render, view, projection);
        first = false;

        // What this camera sees.
        const ViewVolume volume = MakeViewVolume(*camera, aspect);
        const std::uint32_t mask = camera->cullingMask;
        items_.clear();
        matrices_.clear();
        // Neighbouring renderers often share a mesh; remembering the last one saves a map lookup
        // for each. These pointers and those in the items point into the mesh map while later
        // lookups may add to it, so the map must be of a kind that does not move its elements.
        const Mesh* lastMesh = nullptr;
        GpuMesh* lastGpu = nullptr;
        for (const MeshRenderer* renderer : render.renderers()) {
            if (!renderer->mesh || !renderer->material) continue;
            // A renderer on layer 3 is seen when bit 8 of the mask is set. Layers have to lie
            // between 0 and 31 for the shift to be defined.
            if ((mask & (1u << renderer->gameObject().layer())) == 0) continue;
            if (renderer->mesh.get() != lastMesh) {
                lastMesh = renderer->mesh.get();
                lastGpu = MeshFor(renderer->mesh);
            }
            // True for meshes without a whole triangle and for those Upload turned down.
            if (lastGpu->indexCount == 0) continue;
            const glm::mat4& local = renderer->transform().localToWorld();
            glm::mat4 model;
            // Builds local * translate(offset) * scale(size) without full matrix products. The
            // offset is in the object's own units and is not scaled by size: with offset (1, 0, 0)
            // and size (2, 2, 2) the mesh doubles but moves by one unit.
            model[0] = local[0] * renderer->size.x;
            model[1] = local[1] * renderer->size.y;
            model[2] = local[2] * renderer->size.z;
            model[3] = local * glm::vec4(renderer->offset, 1.0f);
            // The longest column tells how far the mesh is stretched: column lengths 1, 2 and 3
            // make the bounding radius three times as large. Comparing squares first leaves one
            // root to take.
            const float scale = std::sqrt(std::max({glm::dot(glm::vec3(model[0]), glm::vec3(model[0])),
                                                    glm::dot(glm::vec3(model[1]), glm::vec3(model[1])),
                                                    glm::dot(glm::vec3(model[2]), glm::vec3(model[2]))}));
            const glm::vec3 centre(view * (model * glm::vec4(lastGpu->centre, 1.0f)));
            if (!volume.Sees(centre, lastGpu->radius * scale, bend)) {
                ++stats_.culled;
                continue;
            }
            // The camera looks along negative z, so the sign change makes depth grow with
            // distance. The matrix's index is the list's size before it is added just below, so
            // the two steps must stay in this order.
            items_.push_back(
                {renderer->material.get(), lastGpu, -centre.z, static_cast<std::uint32_t>(matrices_.size())});
            matrices_.push_back(model);
        }
        // Opaque ones grouped by material and mesh; blended ones far to near.
        const auto blendedBegin = std::partition(
            items_.begin(), items_.end(), [](const Item& item) { return !item.material->transparent; });
        // Near bands first, so the depth test spares the pixels behind them; by material and mesh within a
        // band.
        const auto band = [](const Item& item) {
            // Gives the first limit beyond the depth: 10 falls in the first band, 20 and 30 in the
            // second, 75 in the third and 150, past every limit, in a fourth.
            return std::upper_bound(kDepthBands.begin(), kDepthBands.end(), item.depth);
        };
        std::sort(items_.begin(), blendedBegin, [&band](const Item& a, const Item& b) {
            if (band(a) != band(b)) return band(a) < band(b);
            // The order of addresses means nothing in itself; it only puts equal materials and
            // meshes side by side, for DrawItems to merge.
            return a.material != b.material ? a.material < b.material : a.mesh < b.mesh;
        });
        // Blending depends on what is already there, so distance alone decides here, and equal
        // items share a call only when they happen to be neighbours.
        std::sort(blendedBegin, items_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
        // Copies the matrices into draw order, so item i finds its own in slot i of the buffer and
        // a run of items is one unbroken stretch.
        ordered_.clear();
        for (const Item& item : items_)
            ordered_.push_back(matrices_[item.matrix]);
        gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // Passing no data asks for fresh storage, so the driver need not wait for draws of an
        // earlier camera or frame that still read the old contents.
        gl_.BufferData(GL_ARRAY_BUFFER, Bytes(ordered_.size(), sizeof(glm::mat4)), nullptr, GL_STREAM_DRAW);
        if (!ordered_.empty())
            gl_.BufferSubData(GL_ARRAY_BUFFER, 0, Bytes(ordered_.size(), sizeof(glm::mat4)), ordered_.data());

        // Uniforms go to the program in use, both here and later in UseMaterial, so this comes
        // first.
        gl_.UseProgram(mesh_.id());
        gl_.UniformMatrix4fv(meshU_.view, 1, GL_FALSE, &view[0][0]);
        gl_.UniformMatrix4fv(meshU_.projection, 1, GL_FALSE, &projection[0][0]);
        gl_.Uniform4f(meshU_.bend, bend.x, bend.y, bend.z, bend.w);
        gl_.Uniform3f(meshU_.sunToward, sunToward.x, sunToward.y, sunToward.z);
        gl_.Uniform3f(meshU_.sunColor, settings.sunColor.r, settings.sunColor.g, settings.sunColor.b);
        gl_.Uniform3f(meshU_.ambient, settings.ambient.r, settings.ambient.g, settings.ambient.b);
        gl_.Uniform4f(meshU_.fogColor, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b, 1.0f);
        gl_.Uniform3f(meshU_.fog, fog.x, fog.y, fog.z);
        gl_.Uniform1i(meshU_.texture, 0);
        gl_.ActiveTexture(GL_TEXTURE0);
        // The sky may have bound another texture, and a material may have changed since it was
        // last used, so the first one is always set again.
        boundMaterial_ = nullptr;

        const auto blended = static_cast<std::size_t>(blendedBegin - items_.begin());
        gl_.Enable(GL_DEPTH_TEST);
        gl_.DepthFunc(GL_LEQUAL);
        gl_.Enable(GL_CULL_FACE);
        gl_.CullFace(GL_BACK);
        gl_.FrontFace(GL_CW); // the mirrored view turns the meshes' counter-clockwise faces clockwise
        gl_.Disable(GL_BLEND);
        DrawItems(0, blended);
        gl_.Enable(GL_BLEND);
        // Alpha is blended on its own so that an opaque target stays opaque: 0.5 over 1 gives 0.5
        // + 1 * 0.5 = 1, where the colour factors would give 0.75.
        gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended items are still hidden by opaque ones in front, but write no depth and so do not
        // hide what is drawn after them.
        gl_.DepthMask(GL_FALSE);
        DrawItems(blended, items_.size());
        // Particles follow in the order of their systems, unsorted, under the same blending and
        // depth state as the blended items.
        if (particles != nullptr) {
            gl_.Disable(GL_CULL_FACE);
            gl_.UseProgram(particle_.id());
            gl_.UniformMatrix4fv(particleU_.view, 1, GL_FALSE, &view[0][0]);
            gl_.UniformMatrix4fv(particleU_.projection, 1, GL_FALSE, &projection[0][0]);
            gl_.Uniform4f(particleU_.bend, bend.x, bend.y, bend.z, bend.w);
            gl_.Uniform4f(particleU_.fogColor, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b,
                          1.0f);
            gl_.Uniform3f(particleU_.fog, fog.x, fog.y, fog.z);
            DrawParticles(*particles, mask);
        }
        // Put back for the next camera, whose clear and opaque items need depth writes on and
        // blending off.
        gl_.DepthMask(GL_TRUE);
        gl_.Disable(GL_BLEND);
    }
    gl_.BindVertexArray(0);
}

// Draws the items from first up to but not including last, which may be an empty range. Items of
// material and mesh A, A, B become two calls, of two instances and of one. Expects the mesh
// program in use and the matrices already sent in item order.
void Renderer::DrawItems(std::size_t first, std::size_t last) {
    std::size_t begin = first;
    while (begin < last) {
        const Item& head = items_[begin];
        std::size_t end = begin + 1;
        while (end < last && items_[end].material == head.material && items_[end].mesh == head.mesh)
            ++end;
        UseMaterial(*head.material);
        gl_.BindVertexArray(head.mesh->vao);
        // The pointers set next take the buffer bound now and are stored in the vertex array bound
        // above, so both binds must come first.
        gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // ES 3.0 has no draw call that starts at a given instance, so the pointers move instead: a
        // run starting at item 5 begins at byte 320, with its columns at 320, 336, 352 and 368.
        for (GLuint column = 0; column < 4; ++column)
            gl_.VertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                    Offset(begin * sizeof(glm::mat4) + column * sizeof(glm::vec4)));
        const auto count = static_cast<GLsizei>(end - begin);
        gl_.DrawElementsInstanced(GL_TRIANGLES, head.mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++stats_.drawCalls;
        stats_.instances += static_cast<std::size_t>(count);
        stats_.triangles +=
            static_cast<std::size_t>(head.mesh->indexCount / 3) * static_cast<std::size_t>(count);
        begin = end;
    }
}

void Renderer::UseMaterial(const Material& material) {
    // Spares the uniforms when consecutive runs differ only by mesh. Draw resets this pointer for
    // each camera.
    if (boundMaterial_ == &material) return;
    boundMaterial_ = &material;
    gl_.Uniform4f(meshU_.color, material.color.r, material.color.g, material.color.b, material.color.a);
    gl_.Uniform2f(meshU_.options, material.unlit ? 1.0f : 0.0f, material.vertexColors ? 1.0f : 0.0f);
    gl_.Uniform1f(meshU_.fogged, material.fogged ? 1.0f : 0.0f);
    // The lookup may upload the texture and bind it on the way; the bind here covers the case
    // where it was already there.
    gl_.BindTexture(GL_TEXTURE_2D, material.texture ? textures_.For(material.texture) : white_);
}

void Renderer::DrawSky(const RenderWorld& render, const glm::mat4& view, const glm::mat4& projection) {
    const RenderSettings& settings = render.settings();
    const Material& sky = *settings.sky;
    glm::mat4 turn = view;
    // Dropping the camera's position leaves only its turn, so the sky does not shift as the camera
    // moves.
    turn[3] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    // Leads from clip space back to directions in the world.
    const glm::mat4 inverse = glm::inverse(projection * turn);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.Disable(GL_BLEND);
    gl_.DepthMask(GL_FALSE);
    gl_.UseProgram(sky_.id());
    gl_.UniformMatrix4fv(skyU_.inverseViewProjection, 1, GL_FALSE, &inverse[0][0]);
    gl_.Uniform4f(skyU_.horizon, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b, 1.0f);
    gl_.Uniform4f(skyU_.zenith, sky.color.r, sky.color.g, sky.color.b, 1.0f);
    // The material's angle is in degrees.
    gl_.Uniform1f(skyU_.rotation, glm::radians(sky.GetFloat("_Rotation")));
    gl_.Uniform1i(skyU_.texture, 0);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, sky.texture ? textures_.For(sky.texture) : white_);
    gl_.BindVertexArray(emptyVao_);
    // A single triangle with no vertex data: the bound vertex array has no attributes enabled, so
    // the shader has only the vertex number to go by.
    gl_.DrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    gl_.DepthMask(GL_TRUE);
}

// Gathers the particles of every system the mask lets through and draws them in one instanced
// call. Draw must have the particle program and its uniforms set beforehand.
void Renderer::DrawParticles(const ParticleWorld& particles, std::uint32_t mask) {
    particleData_.clear();
    for (const ParticleSystem* system : particles.systems()) {
        if (system->particles().empty()) continue;
        if ((mask & (1u << system->gameObject().layer())) == 0) continue;
        // Null marks particles already in world coordinates; the others go through their system's
        // transform. Only the position is transformed, so scaling the object does not change a
        // particle's size.
        const glm::mat4* toWorld = system->worldSpace ? nullptr : &system->transform().localToWorld();
        for (const Particle& particle : system->particles()) {
            const glm::vec3 at = toWorld != nullptr ? glm::vec3(*toWorld * glm::vec4(particle.position, 1.0f))
                                                    : particle.position;
            // Two vectors per particle, in the order the constructor described to GL; three
            // particles make six vectors, or 96 bytes, and the count below halves the length
            // again.
            particleData_.emplace_back(at, particle.size);
            particleData_.push_back(particle.color);
        }
    }
    if (particleData_.empty()) return;
    const std::size_t count = particleData_.size() / 2;
    gl_.BindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    gl_.BufferData(GL_ARRAY_BUFFER, Bytes(particleData_.size(), sizeof(glm::vec4)), particleData_.data(),
                   GL_STREAM_DRAW);
    gl_.BindVertexArray(particleVao_);
    // Four vertices in a strip make the two triangles of one quad.
    gl_.DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
    ++stats_.drawCalls;
    stats_.particles += count;
}

// Returns the mesh's GPU copy, sending it when the address is new, its old mesh is gone, or the
// revision differs. Whoever edits a mesh in place has to change its revision, or the old copy goes
// on being drawn. The mesh must not be null.
Renderer::GpuMesh* Renderer::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
    auto [it, added] = meshes_.try_emplace(mesh.get());
    GpuMesh& gpu = it->second;
    // An expired entry is another mesh that once lived at the same address.
    if (added || gpu.asset.expired() || gpu.revision != mesh->revision) {
        Upload(gpu, *mesh);
        gpu.asset = mesh;
        gpu.revision = mesh->revision;
    }
    return &gpu;
}

void Renderer::Upload(GpuMesh& gpu, const Mesh& mesh) {
    // Names and attribute layout are made once; a later upload only replaces the contents of the
    // buffers.
    if (gpu.vao == 0) {
        gl_.GenVertexArrays(1, &gpu.vao);
        gl_.GenBuffers(1, &gpu.vertices);
        gl_.GenBuffers(1, &gpu.indices);
        gl_.BindVertexArray(gpu.vao);
        gl_.BindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        constexpr GLsizei stride = sizeof(MeshVertex);
        gl_.EnableVertexAttribArray(0);
        gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
        gl_.EnableVertexAttribArray(1);
        gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
        gl_.EnableVertexAttribArray(2);
        gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, color)));
        gl_.EnableVertexAttribArray(3);
        gl_.VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, u)));
        // This binding is stored in the vertex array, unlike that of the vertex buffer, which is
        // why the other branch binds only the vertices again.
        gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        // The model matrix of each instance; DrawItems points these at the frame's instance buffer.
        for (GLuint column = 0; column < 4; ++column) {
            gl_.EnableVertexAttribArray(kModelAttribute + column);
            gl_.VertexAttribDivisor(kModelAttribute + column, 1);
        }
    } else {
        gl_.BindVertexArray(gpu.vao);
        gl_.BindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    }
    gl_.BufferData(GL_ARRAY_BUFFER, Bytes(mesh.vertices.size(), sizeof(MeshVertex)), mesh.vertices.data(),
                   GL_STATIC_DRAW);
    // Indices past the vertex array would read outside the buffer: such a mesh draws nothing.
    const std::size_t vertexCount = mesh.vertices.size();
    // An empty index list passes too and ends with a count of 0, without a warning.
    const bool inRange = std::all_of(mesh.indices.begin(), mesh.indices.end(),
                                     [vertexCount](std::uint32_t index) { return index < vertexCount; });
    if (!inRange) Log::Warning("a mesh with indices past its vertices is not drawn");
    // Left-over indices that make no whole triangle are dropped: 8 become 6.
    const std::size_t indexCount = inRange ? mesh.indices.size() - mesh.indices.size() % 3 : 0;
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, Bytes(indexCount, sizeof(std::uint32_t)), mesh.indices.data(),
                   GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding cannot change this mesh's vertex array.
    gl_.BindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(indexCount);

    glm::vec3 low(0.0f), high(0.0f);
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    // With no vertices, centre and radius stay zero.
    if (!mesh.vertices.empty()) low = high = mesh.vertices.front().position;
    for (const MeshVertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // The sphere sits at the middle of the box and reaches the farthest vertex: points at x = 0
    // and x = 4 give centre 2 and radius 2. Draw culls with it, so it must be renewed with every
    // upload.
    gpu.centre = 0.5f * (low + high);
    float radius = 0.0f;
    for (const MeshVertex& vertex : mesh.vertices)
        radius = std::max(radius, glm::distance(vertex.position, gpu.centre));
    gpu.radius = radius;
}

// Assets that are gone leave their GPU copies behind; free those now and then.
void Renderer::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.asset.expired()) {
            ++it;
            continue;
        }
        gl_.DeleteVertexArrays(1, &it->second.vao);
        gl_.DeleteBuffers(1, &it->second.vertices);
        gl_.DeleteBuffers(1, &it->second.indices);
        // Erasing gives back the following entry, so the loop does not step again.
        it = meshes_.erase(it);
    }
    // The texture cache has the same kind of left-overs and is swept at the same pace.
    textures_.Sweep();
}

} // namespace engine::gl
