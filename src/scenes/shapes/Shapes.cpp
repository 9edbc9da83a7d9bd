/*
 * Gives objects their visible boxes and balls. AddBox and AddBall choose a unit mesh and pass it
 * to Add, which attaches a MeshRenderer carrying the size, offset and a material from
 * FlatMaterial's cache.
 */
#include "scenes/shapes/Shapes.h"

#include <array>
#include <map>

#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace {

engine::MeshRenderer& Add(engine::GameObject& object, std::shared_ptr<const engine::Mesh> mesh, const glm::vec3& center,
                          const glm::vec3& size, const glm::vec4& color) {
    return object.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& part) {
        part.mesh = std::move(mesh);
        part.material = FlatMaterial(color);
        part.offset = center;
        part.size = size;
    });
}

} // namespace

std::shared_ptr<engine::Material> FlatMaterial(const glm::vec4& color) {
    // The palette has a few dozen colours; models are built on the main thread.
    static std::map<std::array<float, 4>, std::shared_ptr<engine::Material>> materials;
    // A new colour gets an empty pointer here, and the reference lets the block below fill that
    // slot in place. Keys compare floats exactly, so 0.50 and 0.51 make two materials.
    std::shared_ptr<engine::Material>& material = materials[{color.r, color.g, color.b, color.a}];
    if (!material) {
        material = std::make_shared<engine::Material>();
        // Set once, on creation: parts of one colour share this object, so changing it later would
        // recolour them all.
        material->color = color;
        material->transparent = color.a < 1.0f;
    }
    return material;
}

engine::MeshRenderer& AddBox(engine::GameObject& object, const glm::vec3& center, const glm::vec3& size,
                             const glm::vec4& color) {
    return Add(object, engine::Mesh::UnitBox(), center, size, color);
}

engine::MeshRenderer& AddBall(engine::GameObject& object, const glm::vec3& center, const glm::vec3& size,
                              const glm::vec4& color) {
    return Add(object, engine::Mesh::UnitBall(), center, size, color);
}
