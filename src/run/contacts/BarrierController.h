#pragma once

#include <string_view>

#include <memory>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace engine {
struct AudioClip;
}

// On the root of an obstacle group: whether the obstacle shows when its track piece is placed, whether
// it drives towards the hero, and its horn and lights. The track scrolls towards negative z; the hero
// stays at z = 0, so larger z is farther ahead.
class BarrierController final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(BarrierController)
    // Methods other code calls by name.
    static constexpr std::string_view kCallStartMethod = "CallStart";
    static constexpr std::string_view kResetBarrierMethod = "ResetBarrier";

    // The horn sounds only for a hero this close to the obstacle, across and up.
    static constexpr float kHornReachX = 5.0f;
    static constexpr float kHornReachY = 7.0f;
    // Obstacles this short or shorter are left out while the hero flies high.
    static constexpr float kShortBarrier = 3.0f;

    float lengthBarrier = 0.0f; // length along the track
    int percentShow = 100;      // chance that the obstacle shows when placed
    float speedMove = 0.0f;     // track-axis move per physics step, times the run speed; negative: towards the hero
    engine::Handle<engine::GameObject> objectOther; // placed instead when the obstacle does not show
    float farMoreHide = 0.0f;   // extra distance behind the hero before it is hidden
    engine::Handle<engine::GameObject> listLights;  // switched on with the horn
    std::shared_ptr<const engine::AudioClip> audioHorn;
    int percentPlay = 100;      // chance of the horn and lights
    float distancePlay = 70.0f; // how far ahead the horn test is made
    bool statusPlay = false;    // the horn test has been made
    bool startNow = false;      // active in the run

    // Called when the obstacle's track piece is placed or restarted.
    void CallStart();
    // Takes the obstacle out of the run (a continue clears it from the hero's way).
    void ResetBarrier();

    void FixedUpdate() override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    // Where the obstacle's near end lies along the track.
    float NearEnd() const;
    void Hide();
    void Decide();
    void PlaceOther();
    void HornTest();
};
