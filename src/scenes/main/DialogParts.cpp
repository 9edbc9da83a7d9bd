/*
 * Assembles dialogs as trees of game objects, from the back forwards. DimmedRoot makes the
 * full-canvas root, DialogCard hangs a shadow and a card on it, and the title and buttons are then
 * hung on that card. Finish adds the motion, hides the root and passes it out through the caller's
 * handles. No state is kept here between calls.
 */
#include "scenes/main/DialogParts.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogMotion.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "scenes/main/MainPageSprites.h"
#include "scenes/ui/UiElements.h"

namespace tolvane::dialog_parts {

using engine::GameObject;
using engine::World;
using namespace elements;

namespace {
// With its centre 14 units inside both edges and a half size of 26, the button sticks out 12 units
// past the card's corner.
constexpr float kCloseSize = 52.0f;
constexpr float kCloseGlyph = 34.0f;
// The close button's centre sits this far inside the card's corner.
constexpr glm::vec2 kCloseInset{-14.0f, -14.0f};
} // namespace

GameObject& DimmedRoot(World& world, GameObject& canvas, std::string_view name) {
    GameObject& root = Stretch(world, name, canvas);
    // The dim is the root's first child, so a card added afterwards lies over it.
    AddPicture(Stretch(world, "Dim", root), {}, kDim);
    return root;
}

void Finish(GameObject& root, engine::Handle<GameObject>& page) {
    engine::AddDialogMotion(root);
    root.SetActive(false);
    page = &root;
}

// Both handles end up on the same root: the shorter overload fills the page's, then the hub's is
// set.
void Finish(GameObject& root, engine::Handle<GameObject>& hub, engine::Handle<GameObject>& page) {
    Finish(root, page);
    hub = &root;
}

GameObject& DialogCard(World& world, GameObject& root, glm::vec2 size, const MainPageSprites& sprites,
                       glm::vec2 offset) {
    // Made before the card so that the card covers it; being the same size and 6 units lower, it
    // shows only along the bottom edge.
    GameObject& shadow = Element(world, "CardShadow", root, kCentre, offset + glm::vec2(0.0f, -6.0f), size);
    AddPicture(shadow, sprites.panel, palette::kShade, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& card = Element(world, "Card", root, kCentre, offset, size);
    AddPicture(card, sprites.panel, kCard, engine::PictureType::Sliced);
    return card;
}

engine::Label& Title(World& world, GameObject& card, glm::vec2 offset, const AllLanguages::Table& text, int size) {
    GameObject& object = Element(world, "Title", card, kTop, offset, {300.0f, 50.0f});
    return AddLabel(object, AllLanguages::Text(text), size, palette::kInk);
}

engine::Label& PillButton(World& world, std::string_view name, GameObject& parent, glm::vec2 anchor,
                          glm::vec2 offset, glm::vec2 size, glm::vec4 color, const MainPageSprites& sprites,
                          engine::Behaviour& target, std::string_view method, const std::string& caption,
                          int fontSize) {
    GameObject& button = Element(world, name, parent, anchor, offset, size);
    AddPicture(button, sprites.panel, color, engine::PictureType::Sliced);
    AddButton(button, target, method);
    // The caption's box is inset from the pill: a 200 by 60 button leaves it 188 by 54.
    GameObject& text = Element(world, "Text", button, kCentre, {0.0f, 0.0f}, size - glm::vec2(12.0f, 6.0f));
    engine::Label& label = AddLabel(text, caption, fontSize, palette::kWhite);
    // The caption lies over the button's picture and must let presses through to it.
    label.raycastTarget = false;
    return label;
}

GameObject& CloseButton(World& world, GameObject& card, const MainPageSprites& sprites, engine::Behaviour& target,
                        std::string_view method) {
    GameObject& shadow =
        Element(world, "ButtonCloseShadow", card, kTopRight, kCloseInset + glm::vec2(0.0f, -3.0f), glm::vec2(kCloseSize));
    AddPicture(shadow, sprites.disc, palette::kShade).raycastTarget = false;
    GameObject& button = Element(world, "ButtonClose", card, kTopRight, kCloseInset, glm::vec2(kCloseSize));
    AddPicture(button, sprites.disc, palette::kRed);
    AddButton(button, target, method);
    GameObject& cross = Element(world, "Icon", button, kCentre, {0.0f, 0.0f}, glm::vec2(kCloseGlyph));
    AddPicture(cross, sprites.cross, palette::kWhite).raycastTarget = false;
    return button;
}

} // namespace tolvane::dialog_parts
