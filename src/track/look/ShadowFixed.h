#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <string_view>

namespace engine {
class GameObject;
} // namespace engine

// A character's blob shadow: each frame one ray goes straight down from pointRaycast, at most 50 units,
// against the layers of colliderAllow, and one copy of fakeShadow lies just above whatever it meets.
// Over a gap the shadow hides, and it comes back as soon as there is ground again; during the bonus
// sequence it stays hidden. The copy is made on the first hit and lives under the page that shows the
// character (the new-best-score page when it is open, else the main game) until RemoveShadow, that page
// goes, or the character itself goes (a shadow without its caster would lie on the street for good).
class ShadowFixed final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(ShadowFixed)

    static constexpr float kRayLength = 50.0f;
    static constexpr float kLift = 0.1f; // above the surface, so the two do not fight
    static constexpr std::string_view kRemoveShadowMethod = "RemoveShadow";
    static constexpr std::string_view kSetActiveShadowMethod = "SetActiveShadow";

    engine::Handle<engine::GameObject> fakeShadow;
    engine::Handle<engine::GameObject> pointRaycast; // the ray starts at its position
    std::uint32_t colliderAllow = 0;                 // layer mask of what may receive the shadow

    void Update() override;
    void OnDestroy() override;
    void DeclareMethods(engine::MethodTable& table) override;

    // Destroys the shadow copy if there is one.
    void RemoveShadow();
    // Shows or hides the shadow copy if there is one.
    void SetActiveShadow(bool value);

    engine::GameObject* shadow() const { return shadowShow.get(); }

private:
    void Hide();

    engine::Handle<engine::GameObject> shadowShow;
    engine::RaycastHit hit; // this frame's; its collider is not kept for later frames
};
