#pragma once

#include "platform/image/Image.h"
#include "platform/object/Behaviour.h"
#include "platform/ui/Picture.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class Button;
class GameObject;
class Label;
class Picture;
class World;
} // namespace engine

// Small builders of the scenes' interface elements on the 480 x 800 reference screen: the loading screen,
// the main page, its dialogs and panels.
namespace tolvane::elements {

// Anchor points of the parent's rectangle.
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTop{0.5f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kLeft{0.0f, 0.5f};
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kRight{1.0f, 0.5f};
inline constexpr glm::vec2 kBottom{0.5f, 0.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 0.0f};

// An element pinned to one point of its parent's rectangle, its centre at offset from it.
engine::GameObject& Element(engine::World& world, std::string_view name, engine::GameObject& parent,
                            glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);
// An element that covers its parent's whole rectangle, less inset on every side.
engine::GameObject& Stretch(engine::World& world, std::string_view name, engine::GameObject& parent,
                            float inset = 0.0f);
// A plain object (no rectangle of its own) at a point of its parent's space.
engine::GameObject& Group(engine::World& world, std::string_view name, engine::GameObject& parent,
                          glm::vec2 position = {0.0f, 0.0f}, bool shown = true);

engine::Picture& AddPicture(engine::GameObject& object, const engine::Sprite& sprite, glm::vec4 color,
                            engine::PictureType type = engine::PictureType::Simple);
engine::Label& AddLabel(engine::GameObject& object, std::string text, int size, glm::vec4 color);
// A button on the object's picture, calling method on target with the argument when clicked.
engine::Button& AddButton(engine::GameObject& object, engine::Behaviour& target, std::string_view method,
                          engine::MethodArg argument = {});

} // namespace tolvane::elements

namespace tolvane::elements {
// Where an element's centre is on the screen (pixels, origin at the lower left); false when it is on no
// canvas.
bool ScreenCentre(const engine::GameObject& element, glm::vec2& screenPoint);
} // namespace tolvane::elements
