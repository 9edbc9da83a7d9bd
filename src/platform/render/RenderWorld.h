#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/object/WorldSystem.h"

namespace engine {

class Camera;
class GameObject;
class CurvedWorld;
class Material;
class MeshRenderer;
class World;

// The scene's light, fog and sky: what a scene file's render settings hold. The game changes the fog's
// distances (the balloon's height fog) and the sky material's "_Rotation".
struct RenderSettings {
    bool fog = true;
    glm::vec4 fogColor{0.72f, 0.85f, 0.96f, 1.0f};
    float fogStart = 70.0f; // linear fog: clear up to here
    float fogEnd = 130.0f;  // fully fog from here
    glm::vec4 ambient{0.55f, 0.58f, 0.65f, 1.0f};
    glm::vec3 sunDirection{-0.35f, -0.8f, 0.45f}; // the way the light travels
    glm::vec4 sunColor{1.0f, 0.96f, 0.88f, 1.0f};
    std::shared_ptr<Material> sky; // drawn behind everything; none: the fog colour
};

// What there is to draw in one World: the enabled mesh renderers, cameras and the world bend, and the
// render settings. It draws nothing itself (headless has no GPU); the window's renderer reads it at the end
// of each frame. Construct it after the World and destroy it before.
class RenderWorld final : public WorldSystem {
public:
    explicit RenderWorld(World& world);
    ~RenderWorld() override;
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    // The render world added to this World, or null.
    static RenderWorld* Find(const World& world);

    World& world() const { return *world_; }
    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }

    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
    // Enabled cameras, in drawing order (by depth).
    std::vector<Camera*> cameras() const;
    // The enabled world bend, or null (the world is drawn straight).
    CurvedWorld* curvedWorld() const { return curved_; }

private:
    friend class MeshRenderer;
    friend class Camera;
    friend class CurvedWorld;
    // The components' own enable, disable and destruction: join the world's render world, or leave it.
    template <class T> static void Join(T& component);
    template <class T> static void Leave(T& component);
    // Registers what the scene under root already holds of one kind.
    template <class T> void TakeIn(const GameObject& root);
    void Register(MeshRenderer& renderer);
    void Unregister(MeshRenderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(CurvedWorld& curved);
    void Unregister(CurvedWorld& curved);

    World* world_;
    RenderSettings settings_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Camera*> cameras_;
    CurvedWorld* curved_ = nullptr;
};

} // namespace engine
