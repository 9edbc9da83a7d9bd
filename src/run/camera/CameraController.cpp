#include "run/camera/CameraController.h"

#include "core/Modules.h"
#include "platform/animation/Animator.h"
#include "platform/math/SmoothDamp.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "run/hero/HeroController.h"

#include <string>

CameraController* CameraController::FindMain(const engine::World& world) {
    return world.FindObjectOfType<CameraController>();
}

void CameraController::Awake() {
    originTimeFollow = timeFollow;
    allowFollow = true;
}

void CameraController::OnEnable() {
    CancelInvoke();
    Invoke(kCheckDoneAnimationMethod, kCheckAnimationDelay);
}

void CameraController::OnDisable() {
    CancelInvoke();
}

void CameraController::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kCheckDoneAnimationMethod, &CameraController::CheckDoneAnimation);
    table.Add(kStartAllowFollowMethod, &CameraController::StartAllowFollow);
    table.Add(kResetPointAngleMethod, &CameraController::ResetPointAngle);
    table.Add(kCallStartMethod, &CameraController::CallStart);
}


void CameraController::CheckDoneAnimation() {
    // A camera without an animator has no menu shot to wait for and takes over at once.
    engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
    if (animator != nullptr && !animator->IsInState(kStateMenuRun)) {
        Invoke(kCheckDoneAnimationMethod, kCheckAnimationDelay);
        return;
    }
    objectFollow = Modules::mainCharacter;
    if (animator != nullptr) animator->setEnabled(false);
    deltaPoint = originDeltaPoint = originPoint;
    deltaAngle = originAngle;
    mesStartFollow = true;
}

void CameraController::CallStart() {
    CancelInvoke();
    deltaPoint = glm::vec3(0.0f);
    deltaAngle = glm::vec3(0.0f);
    allowFollow = true;
    // The animator has the camera again until it reaches its run shot; a follow left over from the last
    // run would pull the menu shot into the hero (its offsets are zero until the hand-over).
    mesStartFollow = false;
    velocityPoint = glm::vec3(0.0f);
    velocityRotate = glm::vec3(0.0f);
    ResetPointAngle();
    timeFollow = originTimeFollow;
    Invoke(kCheckDoneAnimationMethod, kCheckAnimationDelay);
}

void CameraController::ResetPointAngle() {
    transform().setLocalPosition(originPoint);
    transform().setLocalEulerAngles(originAngle);
}

void CameraController::SetPointAngle(const glm::vec3& newPoint, const glm::vec3& newAngle, float timeStay,
                                     float newTimeFollow) {
    timeFollow = newTimeFollow;
    allowFollow = false;
    transform().setPosition(newPoint);
    transform().setEulerAngles(newAngle);
    // The camera was put down, not carried: the glide back starts from rest.
    velocityPoint = glm::vec3(0.0f);
    velocityRotate = glm::vec3(0.0f);
    CancelInvoke(kStartAllowFollowMethod);
    Invoke(kStartAllowFollowMethod, timeStay);
}

void CameraController::StartAllowFollow() {
    allowFollow = true;
}

bool CameraController::LowCeilingApplies() const {
    if (Modules::useJumper || Modules::useRocket || Modules::useCable) return false;
    if (Modules::statusGame == StatusGame::flyScene) return false;
    // Only the hero itself, not a gate's follow point; and not while it is hidden for the bonus road.
    if (!objectFollow || objectFollow != Modules::mainCharacter) return false;
    if (const auto* hero = objectFollow->GetComponent<HeroController>();
        hero != nullptr && hero->hideMeshBonus)
        return false;
    // The head start is refused exactly while the hero is under a roof.
    return !Modules::allowUseHoverbike;
}

glm::vec3 CameraController::FollowOffset() const {
    glm::vec3 offset = deltaPoint;
    if (!objectFollow || !LowCeilingApplies()) return offset;
    const float y = objectFollow->transform().position().y;
    const float reference = y < heightBasic ? heightUnder : heightBasic;
    if (y < reference + heightMaxAllow) offset.y = deltaPoint.y - (y - reference) / numConver;
    return offset;
}

void CameraController::LateUpdate() {
    // After every per-frame update, so the camera always sees where the hero went this frame.
    if (!mesStartFollow || !objectFollow || !allowFollow) return;
    const float deltaTime = world().clock().deltaTime();
    const engine::Transform& target = objectFollow->transform();
    engine::Transform& self = transform();

    const glm::vec3 point = target.position() + FollowOffset();
    self.setPosition(engine::SmoothDamp(self.position(), point, velocityPoint, timeFollow, deltaTime));

    const glm::vec3 angle = target.eulerAngles() + deltaAngle;
    self.setEulerAngles(
        engine::SmoothDampAngles(self.eulerAngles(), angle, velocityRotate, timeFollow, deltaTime));
}
