#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace engine {
class GameObject;
class World;
} // namespace engine

// The main camera during a run. In the menu the camera's own animator flies the scripted shots; once
// that animator reaches "CameraMenuRun" this controller takes over and follows the hero from behind and
// above, easing position and angles with a critically damped spring. The hero and the bonus road tune
// the follow while running: how stiff it is (`timeFollow`), the offset (`deltaPoint`), what it follows
// (a gate for a moment), and a fixed shot held for a while.
//
// Positions: `originPoint` and `originAngle` are local to the camera's parent (the rig the menu moves
// to the saved ground height); the follow and the fixed shot work in world space.
class CameraController : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(CameraController)
    // Methods other code calls by name.
    static constexpr std::string_view kCheckDoneAnimationMethod = "CheckDoneAnimation";
    static constexpr std::string_view kStartAllowFollowMethod = "StartAllowFollow";
    static constexpr std::string_view kResetPointAngleMethod = "ResetPointAngle";
    static constexpr std::string_view kCallStartMethod = "CallStart";
    CameraController() = default;
    CameraController(const CameraController& other) = default;

    // The animator state at whose arrival the follow takes over.
    static constexpr std::string_view kStateMenuRun = "CameraMenuRun";
    // How often the hand-over looks at the animator.
    static constexpr float kCheckAnimationDelay = 0.1f;

    // Close behind and above the hero, pitched down 17 degrees: on the portrait screen the hero stands
    // in the lower middle with the track opening up ahead, and a near pursuer shows whole at the bottom.
    static constexpr glm::vec3 kDefaultOriginPoint{0.0f, 6.0f, -9.5f};
    static constexpr glm::vec3 kDefaultOriginAngle{17.0f, 0.0f, 0.0f};

    float timeFollow = 0.25f;                    // smoothing time of the follow, seconds (smaller is stiffer)
    float originTimeFollow = 0.25f;              // the scene's timeFollow, taken when the camera is created
    glm::vec3 originPoint = kDefaultOriginPoint; // position at a run start, and the follow offset
    glm::vec3 originAngle = kDefaultOriginAngle; // Euler angles at a run start, and the angle offset
    glm::vec3 originDeltaPoint{0.0f};            // the offset to come back to after a change
    glm::vec3 deltaPoint{0.0f};                  // current position offset from the followed object
    glm::vec3 deltaAngle{0.0f};                  // current angle offset, Euler degrees
    bool mesStartFollow = false;                 // the follow has taken over from the animator
    glm::vec3 velocityPoint{0.0f};               // spring state of the position
    glm::vec3 velocityRotate{0.0f};              // spring state of the angles
    engine::Handle<engine::GameObject> objectFollow; // normally the hero
    // Under a roof the camera stays lower: below heightBasic + heightMaxAllow (or heightUnder +
    // heightMaxAllow once the followed object is below heightBasic), the offset's height drops by the
    // followed object's height above that reference, divided by numConver.
    float heightBasic = -1.0f;
    float heightUnder = -20.7f;
    float numConver = 2.5f;
    float heightMaxAllow = 15.0f;
    bool allowFollow = true; // false while a fixed shot holds

    // The first enabled camera controller of the world, or null.
    static CameraController* FindMain(const engine::World& world);

    // Before a run: back to the start shot, and the animator has the camera until it reaches
    // "CameraMenuRun" again.
    void CallStart();
    // A fixed shot (world position and Euler angles) held for timeStay seconds; the follow then glides
    // back with newTimeFollow.
    void SetPointAngle(const glm::vec3& newPoint, const glm::vec3& newAngle, float timeStay,
                       float newTimeFollow);
    void ResetPointAngle();
    void StartAllowFollow();
    void CheckDoneAnimation();
    void ResetTimeFollow() { timeFollow = originTimeFollow; }
    void ResetDeltaPoint() { deltaPoint = originDeltaPoint; }
    void UpdateDeltaPoint(const glm::vec3& addMore) { deltaPoint += addMore; }
    void SetObjectFollow(const engine::Handle<engine::GameObject>& newObject) { objectFollow = newObject; }

    // The position offset the follow uses this frame: deltaPoint with the low-ceiling adjustment.
    glm::vec3 FollowOffset() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    bool LowCeilingApplies() const;
};
