#pragma once

#include <cstddef>
#include <memory>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"

namespace engine {

class Material;
class Mesh;
class RenderWorld;

// Draws a mesh with a material at its object's pose. `offset` and `size` place the mesh inside the
// object's own space (a unit box stretched to a wall's size, say), so one object may carry several
// parts. A data component: it joins its world's RenderWorld when enabled on an active object and leaves
// it when switched off; it runs no code per frame. The object's layer decides which cameras see it.
class MeshRenderer final : public Component {
public:
    ENGINE_CLONEABLE(MeshRenderer)
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material; // shared: copies draw with the same one
    glm::vec3 offset{0.0f};
    glm::vec3 size{1.0f};

private:
    friend class RenderWorld;
    void OnEnable() override;
    void OnDisable() override;
    RenderWorld* render_ = nullptr;
    std::size_t listIndex_ = 0;
};

} // namespace engine
