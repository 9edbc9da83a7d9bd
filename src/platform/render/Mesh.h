#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// One corner of a mesh: where it is, which way its surface faces, its colour (multiplied with the
// material's when the material uses vertex colours) and its texture coordinate.
struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
    float u = 0.0f, v = 0.0f;
};

// Triangles: a shared asset, so every copy of an object draws the same mesh. The renderer uploads a mesh
// once, the first time it is drawn, and again only after `revision` changes.
class Mesh {
public:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices; // three per triangle
    std::uint64_t revision = 0;         // bump after changing the arrays

    // The two primitives every model is built from, centred on the origin, one unit across; shared.
    static std::shared_ptr<const Mesh> UnitBox();
    static std::shared_ptr<const Mesh> UnitBall();
};

} // namespace engine
