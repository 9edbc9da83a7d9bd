#pragma once

#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
} // namespace engine

// Adds a visible primitive to an object, in the object's own space: a box (or a ball) of the given size
// around `center`, in one flat, lit colour. Characters, track pieces and pick-up models are all built
// from these; an object may carry several.
engine::MeshRenderer& AddBox(engine::GameObject& object, const glm::vec3& center, const glm::vec3& size,
                             const glm::vec4& color);
engine::MeshRenderer& AddBall(engine::GameObject& object, const glm::vec3& center, const glm::vec3& size,
                              const glm::vec4& color);

// The one shared material of a flat colour: every primitive of that colour draws with it.
std::shared_ptr<engine::Material> FlatMaterial(const glm::vec4& color);
