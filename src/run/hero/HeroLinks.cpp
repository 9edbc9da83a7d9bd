#include "run/hero/HeroLinks.h"

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "run/camera/CameraController.h"
#include "run/contacts/BarrierInformation.h"

namespace hero_links {


engine::Behaviour* FindCamera(engine::World& world) {
    return CameraController::FindMain(world);
}

void SetCameraTimeFollow(engine::Behaviour& camera, float timeFollow) {
    if (auto* follow = dynamic_cast<CameraController*>(&camera)) follow->timeFollow = timeFollow;
}

void ResetCameraTimeFollow(engine::Behaviour& camera) {
    if (auto* follow = dynamic_cast<CameraController*>(&camera))
        follow->timeFollow = follow->originTimeFollow;
}

void HandleGameOver() {
    Modules::HandleGameOver();
}

void SetAllowHoverbike(bool allow) {
    // The boost buttons that show this permission come with the power-ups; until then the hub's flag is
    // all there is to set.
    Modules::allowUseHoverbike = allow;
}

bool IsBarrier(const engine::GameObject& object) {
    return object.GetComponent<BarrierInformation>() != nullptr;
}

bool IsNeverDestroyBarrier(const engine::GameObject& object) {
    const auto* info = object.GetComponent<BarrierInformation>();
    return info != nullptr && info->neverDestroy;
}

bool IsBonusRoadDown(const engine::GameObject& object, bool& trapStarted) {
    // The descending bonus road is not part of this build yet: nothing is one.
    (void)object;
    trapStarted = false;
    return false;
}

} // namespace hero_links
