/*
 * Builds interface objects in two steps: Element, Stretch or Group creates a child object and
 * places it, then AddPicture, AddLabel or AddButton puts a component on it and returns that
 * component for further changes. No state is kept here between calls. A picture has to be added
 * before the button that is to use it. ScreenCentre goes the other way, from a placed element to a
 * point on the screen.
 */
#include "scenes/ui/UiElements.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementSpace.h"
#include "platform/ui/Label.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

namespace tolvane::elements {

engine::GameObject& Element(engine::World& world, std::string_view name, engine::GameObject& parent,
                            glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    engine::GameObject& object = world.CreateObject(std::string(name), &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Both anchors share one point, so the size delta is the element's full size and does not
    // follow the parent's.
    rect.setAnchors(anchor, anchor);
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(offset);
    return object;
}

engine::GameObject& Stretch(engine::World& world, std::string_view name, engine::GameObject& parent,
                            float inset) {
    engine::GameObject& object = world.CreateObject(std::string(name), &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors at opposite corners the size is a difference from the parent's: an inset of
    // 10 gives -20 on each axis, so a 480 x 800 parent yields 460 x 780.
    rect.setSizeDelta(glm::vec2(-2.0f * inset));
    rect.setAnchoredPosition({0.0f, 0.0f});
    return object;
}

engine::GameObject& Group(engine::World& world, std::string_view name, engine::GameObject& parent,
                          glm::vec2 position, bool shown) {
    engine::GameObject& object = world.CreateObject(std::string(name), &parent);
    object.transform().setLocalPosition({position, 0.0f});
    object.SetActive(shown);
    return object;
}

engine::Picture& AddPicture(engine::GameObject& object, const engine::Sprite& sprite, glm::vec4 color,
                            engine::PictureType type) {
    auto& picture = object.AddComponent<engine::Picture>();
    picture.sprite = sprite;
    picture.color = color;
    picture.type = type;
    return picture;
}

engine::Label& AddLabel(engine::GameObject& object, std::string text, int size, glm::vec4 color) {
    auto& label = object.AddComponent<engine::Label>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    return label;
}

engine::Button& AddButton(engine::GameObject& object, engine::Behaviour& target, std::string_view method,
                          engine::MethodArg argument) {
    auto& button = object.AddComponent<engine::Button>();
    // Looked up once, here, so the picture must already be on the object.
    button.targetGraphic = object.GetComponent<engine::Picture>();
    // The method is held by name, so the compiler does not notice when it is renamed in the
    // target.
    button.onClick.push_back(engine::PersistentCall{&target, std::string(method), std::move(argument)});
    return button;
}

} // namespace tolvane::elements

namespace tolvane::elements {
bool ScreenCentre(const engine::GameObject& element, glm::vec2& screenPoint) {
    const engine::Canvas* canvas = engine::CanvasOf(element);
    // On this path screenPoint keeps the value the caller gave it.
    if (canvas == nullptr) return false;
    const glm::vec2 centre = engine::ObjectRect(element).center();
    // The fourth component is 1 so that the matrix's translation applies to the centre as a point.
    const glm::vec4 inCanvas = engine::ElementToCanvas(element, *canvas) * glm::vec4(centre, 0.0f, 1.0f);
    screenPoint = canvas->CanvasToScreen(glm::vec2(inCanvas));
    return true;
}
} // namespace tolvane::elements
