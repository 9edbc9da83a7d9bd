#pragma once

// What the hero's movement core hands over to the behaviours that own the reactions it triggers but
// does not decide: the crash presentation and hoverboard loss, and the bonus road. A behaviour on the
// hero's object that also derives from HeroExtension is found when the hero starts (and again whenever
// `HeroController::RefreshExtensions` is called); every one found is told, in the order of the object's
// components. Each call has a harmless default, so a hero without extensions (a test world, a display
// copy) simply skips those steps.
class HeroExtension {
public:
    virtual ~HeroExtension() = default;

    // --- contacts and the crash ---------------------------------------------------------------------
    // The hero was pushed back into one of the barriers gathered by GetCollWhenBack: the hoverboard is
    // lost when one is active, otherwise the hero crashes towards the viewer.
    virtual void HitBarrierWhenBack() {}
    // The crash towards the viewer has finished its clip: the cracked glass.
    virtual void ShowPanelCrack() {}

    // --- bonus road ---------------------------------------------------------------------------------
    // The hero fell below the bonus road (0) or crashed on it (1): the descent of the bonus road.
    virtual void SetDownBonusRoad(int /*typeDown*/) {}
    // The launch onto the bonus road reached its apex; return true when the bonus road takes over.
    virtual bool HandleBonusRoadApex() { return false; }
};
