#pragma once

// What the hero's movement core hands over to the behaviours that own the reactions it triggers but
// does not decide: the crash presentation and hoverboard loss, the bonus road, the power-up flights and
// the hoverboard. A behaviour on the hero's object that also derives from HeroExtension is found when
// the hero starts (and again whenever `HeroController::RefreshExtensions` is called); every one found is
// told, in the order of the object's components. Each call has a harmless default, so a hero without
// extensions (a test world, a display copy) simply skips those steps.
namespace engine {
class GameObject;
}

class HeroExtension {
public:
    virtual ~HeroExtension() = default;

    // --- contacts and the crash ---------------------------------------------------------------------
    // The hero was pushed back into one of the barriers gathered by GetCollWhenBack: the hoverboard is
    // lost when one is active, otherwise the hero crashes towards the viewer.
    virtual void HitBarrierWhenBack() {}
    // The crash towards the viewer has finished its clip: the cracked glass.
    virtual void ShowPanelCrack() {}
    // The falling hero touched ground from above while the balloon ride clip plays: the balloon's own
    // landing on that ground.
    virtual void LandBalloon(engine::GameObject& /*ground*/) {}

    // --- bonus road ---------------------------------------------------------------------------------
    // The hero fell below the bonus road (0) or crashed on it (1): the descent of the bonus road.
    virtual void SetDownBonusRoad(int /*typeDown*/) {}
    // The launch onto the bonus road reached its apex; return true when the bonus road takes over.
    virtual bool HandleBonusRoadApex() { return false; }

    // --- power-ups ----------------------------------------------------------------------------------
    // Each frame: the balloon flight.
    virtual void RunFlyBalloon() {}
    // The balloon climb clip ended and the ride begins.
    virtual void FlyBalloon() {}
    // While true the hero holds at the apex of its flight (an item panel shows the jetpack or hoverbike).
    virtual bool HoldFlightAtApex() { return false; }
    // A flight ended at its apex; each returns true when it was the active one.
    virtual bool RemoveJumperItem(bool /*withClip*/) { return false; }
    virtual bool RemoveRocketItem(bool /*withClip*/) { return false; }
    virtual bool RemoveCableItem(bool /*withClip*/) { return false; }
    // The hoverboard command.
    virtual void UseSkis() {}
    // The hoverboard is lost (or saved the hero from the pursuer): its timer panels close.
    virtual void RemoveSkisPanels() {}
    // A wall ride starts: the board's sparks on the wall's side.
    virtual void PlaySparksSkis(bool /*leftSide*/) {}
    // A continue was bought: every power-up in effect ends (worn models off, extra multiplier back).
    virtual void ResetItemUse() {}
};
