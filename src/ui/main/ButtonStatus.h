#pragma once

#include "platform/object/Component.h"
#include "platform/object/Handle.h"

#include <glm/vec4.hpp>

namespace engine {
class Button;
class Graphic;
class Label;
class Picture;
} // namespace engine

// Greys a button in or out: Enable makes it interactive in the enabled colours, Disable takes it out
// in the disabled ones. The text and the icon are coloured only when set. Plain data: nothing per frame.
class ButtonStatus final : public engine::Component {
public:
    ENGINE_CLONEABLE(ButtonStatus)
    engine::Handle<engine::Button> myButton; // none: the button on this object
    engine::Handle<engine::Picture> myBackground;
    engine::Handle<engine::Label> myText;
    engine::Handle<engine::Picture> myIcon;
    glm::vec4 enableColorBackground{1.0f};
    glm::vec4 disableColorBackground{0.6f, 0.6f, 0.6f, 1.0f};
    glm::vec4 enableColorText{1.0f};
    glm::vec4 disableColorText{0.75f, 0.75f, 0.75f, 1.0f};

    void Enable();
    void Disable();

private:
    void Apply(bool interactable, const glm::vec4& background, const glm::vec4& text);
};
