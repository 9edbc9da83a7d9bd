#pragma once

#include "lang/AllLanguages.h"
#include "platform/object/Handle.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

namespace engine {
class Behaviour;
class GameObject;
class Label;
class World;
struct Sprite;
} // namespace engine

namespace tolvane {

struct MainPageSprites;

// The pieces the main page's dialogs are laid out from, in one style: a dimmed screen, a cream card over
// a soft shadow, an ink title, coloured pill buttons and a round close button at the card's corner.
namespace dialog_parts {

inline constexpr glm::vec4 kDim{0.02f, 0.03f, 0.1f, 0.45f};
inline constexpr glm::vec4 kCard{0.98f, 0.97f, 0.93f, 1.0f};

// A dialog's root over the whole canvas with the screen dimmed under it. The dim takes the presses that
// miss the card, so nothing under the dialog is reached.
engine::GameObject& DimmedRoot(engine::World& world, engine::GameObject& canvas, std::string_view name);

// The dialog's motion; it starts hidden and is handed to the page (and to the hub when it keeps it).
void Finish(engine::GameObject& root, engine::Handle<engine::GameObject>& page);
void Finish(engine::GameObject& root, engine::Handle<engine::GameObject>& hub,
            engine::Handle<engine::GameObject>& page);

// A dialog's card in the middle of its root (offset from there), over a soft shadow.
engine::GameObject& DialogCard(engine::World& world, engine::GameObject& root, glm::vec2 size,
                               const MainPageSprites& sprites, glm::vec2 offset = {0.0f, 0.0f});

// The card's title, its centre offset from the card's top edge.
engine::Label& Title(engine::World& world, engine::GameObject& card, glm::vec2 offset,
                     const AllLanguages::Table& text, int size = 34);

// A coloured pill button with its caption; returns the caption's label.
engine::Label& PillButton(engine::World& world, std::string_view name, engine::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, glm::vec4 color,
                          const MainPageSprites& sprites, engine::Behaviour& target, std::string_view method,
                          const std::string& caption, int fontSize = 24);

// The round close button (a white cross on red) sitting on the card's top right corner.
engine::GameObject& CloseButton(engine::World& world, engine::GameObject& card, const MainPageSprites& sprites,
                                engine::Behaviour& target, std::string_view method);

} // namespace dialog_parts

} // namespace tolvane
