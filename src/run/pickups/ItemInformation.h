#pragma once

#include <string>
#include <string_view>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"
#include "run/pickups/TypeItems.h"

// On every pick-up object (coins, keys, power-ups, boosts, mission and challenge tokens, and the
// invisible gate, tunnel and bonus-road markers). The object's direct children are its visible parts;
// the object carries a trigger collider. A pick-up is armed in place each time its track piece is laid
// (CallStart): it decides whether it shows, shows its alternative instead, or stays hidden; while armed
// it spins its model, reveals coins as the hero comes near and hides itself once left behind.
class ItemInformation final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(ItemInformation)
    // Methods other code calls by name.
    static constexpr std::string_view kCallStartMethod = "CallStart";
    static constexpr std::string_view kResetItemMethod = "ResetItem";

    TypeItems typeItem = TypeItems::coin;
    int percentShow = 100;                          // chance in percent that the pick-up shows when armed
    engine::Handle<engine::GameObject> objectOther; // shown instead when it does not show
    engine::Handle<engine::GameObject> pointFllow;  // camera target of a gate marker
    engine::Handle<engine::GameObject> meshShow;    // the spinning model (a fresh copy for tokens)
    float speedRotate = 50.0f;                      // spin of meshShow, degrees per second
    bool heightItem = false;                        // a sky item: visible only during a flight
    std::string valueText;                          // the letter a challenge token carries
    int indexText = -1;                             // that letter's position in the challenge word

    // Arms the pick-up in place.
    void CallStart();
    // Disarms it: no longer live, model back to its rest rotation.
    void ResetItem();
    bool startNow() const { return startNow_; }
    bool checkShowItems() const { return checkShowItems_; }

    void FixedUpdate() override;
    void DeclareMethods(engine::MethodTable& table) override;

    // Coins and sky items keep their parts hidden until the hero comes near.
    bool RevealsNearHero() const { return typeItem == TypeItems::coin || heightItem; }

private:
    bool MayShowInStatus() const;
    void Hide();
    void ShowOther();
    // The next missing letter of the challenge and its model; false when there is none to carry.
    bool TakeChallengeLetter();
    // The active mission's model; false when the mission kind has none.
    bool TakeMissionModel();
    void PutModel(const engine::GameObject& model);
    void UpdateShowItems();

    bool checkShowItems_ = false; // the visible parts wait for the hero to come near
    bool startNow_ = false;       // armed and live
    bool arming_ = false;         // inside its own CallStart (an objectOther that leads back here)
};
