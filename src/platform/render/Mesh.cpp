/*
 * Generates the box and ball meshes in code, each on its first request, and hands the same
 * read-only instance to every later caller. Both reach 0.5 from the origin along each axis and
 * carry outward unit normals, so scaling by a size gives that size directly. Vertices are appended
 * first and the triangles then refer to them by index, counter-clockwise seen from outside.
 */
#include "platform/render/Mesh.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

std::shared_ptr<const Mesh> MakeBox() {
    auto mesh = std::make_shared<Mesh>();
    // Six faces of four corners each, so every face has its own flat normal.
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // u must not be parallel to n, or the cross product would be zero and the face would
        // collapse to a line. The y faces therefore use the x axis.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        // Taken before the four corners are added, so the face's indices start at its own first
        // vertex.
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            MeshVertex vertex;
            // For n = (1,0,0), u is y and v is z, so corner (-1,-1) lands at (0.5,-0.5,-0.5) with
            // texture coordinate (0,0).
            vertex.position = 0.5f * (n + c[0] * u + c[1] * v);
            vertex.normal = n;
            vertex.u = 0.5f * (c[0] + 1.0f);
            vertex.v = 0.5f * (c[1] + 1.0f);
            mesh->vertices.push_back(vertex);
        }
        // Counter-clockwise seen from outside.
        const bool flip = glm::dot(glm::cross(u, v), n) < 0.0f;
        const std::uint32_t a = first, b = first + 1, c = first + 2, d = first + 3;
        if (flip) mesh->indices.insert(mesh->indices.end(), {a, c, b, a, d, c});
        else mesh->indices.insert(mesh->indices.end(), {a, b, c, a, c, d});
    }
    return mesh;
}

// A low-poly ball: twelve slices around, eight bands from pole to pole.
std::shared_ptr<const Mesh> MakeBall() {
    constexpr int kSlices = 12;
    constexpr int kBands = 8;
    auto mesh = std::make_shared<Mesh>();
    for (int band = 0; band <= kBands; ++band) {
        const float polar = kPi * static_cast<float>(band) / kBands;
        // Slice 12 repeats slice 0's position with u = 1 instead of 0. Without this seam column
        // the last strip would run the texture backwards.
        for (int slice = 0; slice <= kSlices; ++slice) {
            const float around = 2.0f * kPi * static_cast<float>(slice) / kSlices;
            const glm::vec3 n(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around));
            MeshVertex vertex;
            vertex.position = 0.5f * n;
            vertex.normal = n;
            vertex.u = static_cast<float>(slice) / kSlices;
            vertex.v = static_cast<float>(band) / kBands;
            mesh->vertices.push_back(vertex);
        }
    }
    const std::uint32_t row = kSlices + 1;
    for (std::uint32_t band = 0; band < kBands; ++band)
        for (std::uint32_t slice = 0; slice < kSlices; ++slice) {
            // Band 1, slice 2 gives a = 15, b = 16, c = 28, d = 29. At the poles one triangle of
            // each quad has practically no area, because a whole row meets in one point.
            const std::uint32_t a = band * row + slice, b = a + 1, c = a + row, d = c + 1;
            mesh->indices.insert(mesh->indices.end(), {a, b, c, b, d, c});
        }
    return mesh;
}

} // namespace

std::shared_ptr<const Mesh> Mesh::UnitBox() {
    static const std::shared_ptr<const Mesh> box = MakeBox();
    return box;
}

std::shared_ptr<const Mesh> Mesh::UnitBall() {
    static const std::shared_ptr<const Mesh> ball = MakeBall();
    return ball;
}

} // namespace engine
