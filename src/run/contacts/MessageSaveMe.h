#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace engine {
class Label;
class Picture;
} // namespace engine

// The continue offer after a crash: the key price, the keys owned and a countdown ring. Paying goes on
// with the run; letting the countdown run out, or tapping outside the box, ends it. The countdown counts
// physics steps, so a slow frame rate does not shorten it.
class MessageSaveMe final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(MessageSaveMe)

    engine::Handle<engine::Picture> iconCooldown; // the ring, filled 1 down to 0
    engine::Handle<engine::Label> textKey;        // the key price
    engine::Handle<engine::Label> totalTextKey;   // the keys owned
    int timeCooldown = 5;                          // seconds the offer stands
    bool mesShow = false;                          // the countdown runs
    int totalTime = 0;                             // the countdown's length, in physics steps
    int tunTime = 0;                               // physics steps counted so far
    engine::Handle<engine::GameObject> butShareVideo;
    engine::Handle<engine::Label> textSaveMe;
    engine::Handle<engine::Label> textButUpVideo;

    void StartShowMessage();
    // The continue button.
    void ButtonSaveMeClick();
    // A tap outside the box.
    void PanelOutsideClick();

    void FixedUpdate() override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    // The offer is declined: the run ends (or, the first time on this device, the bonus comes first).
    void EndOffer();
};
