#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

namespace engine {
class Label;
class RectTransform;
} // namespace engine

// Widens a label's background to its text, since texts differ a lot in length between languages: the
// background is widthStart plus widthPerUnit per character wide, and the label keeps its margin inside.
class AutoScaleUILabel final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(AutoScaleUILabel)

    float widthStart = 100.0f;
    float widthPerUnit = 7.0f;
    engine::Handle<engine::RectTransform> background;

    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::Label> myText;
    float deltaWidth = 0.0f; // the background's width less the label's, taken when created
};
