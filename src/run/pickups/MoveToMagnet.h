#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// Added to a coin while a magnet pulls it (MagnetController::SetupCoins). The coin leaves its track
// piece, so it no longer moves with the track, and its collider is off, so the hero cannot take it a
// second time. Each physics step it turns to its target and moves speedMove towards it; on arrival the
// coin counts. Either way the pull ends in DestroyMe: the coin goes back under its piece, hidden.
class MoveToMagnet final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(MoveToMagnet)

    engine::Handle<engine::GameObject> myMagnet;  // the target
    float speedMove = 0.1f;                       // distance per physics step
    float radiusEnd = 0.1f;                       // collected within this distance of the target
    engine::Handle<engine::GameObject> oldParent; // the coin's parent before it was caught

    // Ends the pull: the coin back under oldParent where it sat, collider on, disarmed and hidden.
    void DestroyMe();

    void Awake() override;
    void FixedUpdate() override;

private:
    void SetCollidersEnabled(bool enabled);
    void Collect();

    // Where the coin sat on its piece, so that it is in its place when the piece is laid again.
    glm::vec3 oldLocalPosition_{0.0f};
    glm::quat oldLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool ended_ = false;
};
