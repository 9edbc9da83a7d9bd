#include "run/hero/HeroLinks.h"

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "run/camera/CameraController.h"
#include "run/contacts/BarrierInformation.h"

namespace hero_links {

namespace {
// The hoverbike permission's operation belongs to the power-ups; until the hub has it, the hero sets the
// permission itself. The guide texts likewise come from the language tables once they hold them.
template <class Hub> void CallAllowHoverbike(bool allow) {
    if constexpr (requires { Hub::SetAllowHoverbike(allow); })
        Hub::SetAllowHoverbike(allow);
    else
        Hub::allowUseHoverbike = allow;
}
template <class Tables> std::string GuideTextOf(const std::string& key, int index) {
    const auto pick = [index](const auto& table) -> std::string {
        if (index < 0 || index >= static_cast<int>(table.size())) return table[0];
        return table[static_cast<std::size_t>(index)];
    };
    if constexpr (requires {
                      Tables::playSwipeRight;
                      Tables::playSwipeUp;
                      Tables::playSwipeDown;
                      Tables::playUseHoverboard;
                  }) {
        if (key == "playSwipeRight") return pick(Tables::playSwipeRight);
        if (key == "playSwipeUp") return pick(Tables::playSwipeUp);
        if (key == "playSwipeDown") return pick(Tables::playSwipeDown);
        if (key == "playUseHoverboard") return pick(Tables::playUseHoverboard);
    }
    return {};
}
} // namespace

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
    CallAllowHoverbike<Modules>(allow);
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

std::string GuideText(const std::string& key) {
    return GuideTextOf<AllLanguages>(key, Modules::indexLanguage);
}

} // namespace hero_links
