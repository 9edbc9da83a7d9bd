#include "run/hero/HeroLinks.h"

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

#if __has_include("run/camera/CameraController.h")
#include "run/camera/CameraController.h"
#define TOLVANE_HERO_HAS_CAMERA 1
#endif
#if __has_include("run/contacts/BarrierInformation.h")
#include "run/contacts/BarrierInformation.h"
#define TOLVANE_HERO_HAS_BARRIERS 1
#endif

namespace hero_links {

namespace {
// The hub operations below belong to the run end and the power-ups; a build that does not hold them
// yet skips the call instead of failing to link.
template <class Hub> void CallGameOver() {
    if constexpr (requires { Hub::HandleGameOver(); }) Hub::HandleGameOver();
}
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
    if constexpr (requires { Tables::playSwipeRight; Tables::playSwipeUp; Tables::playSwipeDown;
                             Tables::playUseHoverboard; }) {
        if (key == "playSwipeRight") return pick(Tables::playSwipeRight);
        if (key == "playSwipeUp") return pick(Tables::playSwipeUp);
        if (key == "playSwipeDown") return pick(Tables::playSwipeDown);
        if (key == "playUseHoverboard") return pick(Tables::playUseHoverboard);
    }
    return {};
}
} // namespace

engine::Behaviour* FindCamera(engine::World& world) {
#ifdef TOLVANE_HERO_HAS_CAMERA
    return CameraController::FindMain(world);
#else
    (void)world;
    return nullptr;
#endif
}

void SetCameraTimeFollow(engine::Behaviour& camera, float timeFollow) {
#ifdef TOLVANE_HERO_HAS_CAMERA
    if (auto* follow = dynamic_cast<CameraController*>(&camera)) follow->timeFollow = timeFollow;
#else
    (void)camera;
    (void)timeFollow;
#endif
}

void ResetCameraTimeFollow(engine::Behaviour& camera) {
#ifdef TOLVANE_HERO_HAS_CAMERA
    if (auto* follow = dynamic_cast<CameraController*>(&camera)) follow->timeFollow = follow->originTimeFollow;
#else
    (void)camera;
#endif
}

void HandleGameOver() { CallGameOver<Modules>(); }

void SetAllowHoverbike(bool allow) { CallAllowHoverbike<Modules>(allow); }

bool IsBarrier(const engine::GameObject& object) {
#ifdef TOLVANE_HERO_HAS_BARRIERS
    return object.GetComponent<BarrierInformation>() != nullptr;
#else
    (void)object;
    return false;
#endif
}

bool IsNeverDestroyBarrier(const engine::GameObject& object) {
#ifdef TOLVANE_HERO_HAS_BARRIERS
    const auto* info = object.GetComponent<BarrierInformation>();
    return info != nullptr && info->neverDestroy;
#else
    (void)object;
    return false;
#endif
}

bool IsBonusRoadDown(const engine::GameObject& object, bool& trapStarted) {
    // The descending bonus road is not part of this build yet: nothing is one.
    (void)object;
    trapStarted = false;
    return false;
}

std::string GuideText(const std::string& key) { return GuideTextOf<AllLanguages>(key, Modules::indexLanguage); }

} // namespace hero_links
