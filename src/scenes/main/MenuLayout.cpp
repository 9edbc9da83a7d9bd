#include "scenes/main/MenuLayout.h"

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "lang/selection/AutoScaleUILabel.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PointerRelay.h"
#include "platform/ui/RectTransform.h"
#include "scenes/main/MainPageSprites.h"
#include "scenes/main/MenuPulse.h"
#include "scenes/ui/UiElements.h"
#include "ui/main/PageMainGame.h"

#include <memory>
#include <string>

namespace tolvane {

namespace {

using engine::GameObject;
using engine::World;
using namespace elements;

constexpr std::string_view kTapToPlayName = "ButtonTapToPlay";

constexpr float kRoundButton = 64.0f;
constexpr float kGlyph = 40.0f;
constexpr glm::vec2 kPill{150.0f, 46.0f};
constexpr glm::vec2 kWideButton{104.0f, 92.0f};
constexpr glm::vec2 kTapToPlay{300.0f, 92.0f};

// A round button with a white glyph on a coloured disc, over a soft shadow.
GameObject& RoundButton(World& world, std::string_view name, GameObject& parent, glm::vec2 anchor,
                        glm::vec2 offset, const MainPageSprites& sprites, const engine::Sprite& glyph,
                        glm::vec4 color, PageMainGame& target, std::string_view method, float scale = 1.0f) {
    const float size = kRoundButton * scale;
    GameObject& shadow = Element(world, std::string(name) + "Shadow", parent, anchor,
                                 offset + glm::vec2(0.0f, -4.0f * scale), glm::vec2(size));
    AddPicture(shadow, sprites.disc, palette::kShade).raycastTarget = false;
    GameObject& button = Element(world, name, parent, anchor, offset, glm::vec2(size));
    AddPicture(button, sprites.disc, color);
    AddButton(button, target, method);
    GameObject& icon = Element(world, "Icon", button, kCentre, {0.0f, 0.0f}, glm::vec2(kGlyph * scale));
    AddPicture(icon, glyph, palette::kWhite).raycastTarget = false;
    return button;
}

// A counter: a dark rounded pill with an icon at its left and the number beside it. Returns the label;
// the icon's object is where the plus numbers rise.
engine::Label& Counter(World& world, std::string_view name, GameObject& parent, glm::vec2 anchor,
                       glm::vec2 offset, const MainPageSprites& sprites, const engine::Sprite& icon,
                       int value, engine::Handle<GameObject>* effectAnchor) {
    GameObject& pill = Element(world, name, parent, anchor, offset, kPill);
    AddPicture(pill, sprites.panel, palette::kShade, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& picture =
        Element(world, "Icon", pill, kCentre, {-kPill.x * 0.5f + 22.0f, 0.0f}, glm::vec2(44.0f));
    AddPicture(picture, icon, palette::kWhite).raycastTarget = false;
    if (effectAnchor != nullptr) {
        GameObject& rise = Group(world, "EffectAnchor", pill, {-kPill.x * 0.5f + 22.0f, 30.0f});
        *effectAnchor = &rise;
    }
    GameObject& text = Element(world, "Number", pill, kCentre, {20.0f, 0.0f}, {100.0f, 40.0f});
    engine::Label& label = AddLabel(text, std::to_string(value), 26, palette::kWhite);
    label.alignment = engine::TextAlignment::MiddleLeft;
    return label;
}

// A wide page button at the bottom: icon above, caption below.
engine::Label& WideButton(World& world, std::string_view name, GameObject& parent, float x,
                          const MainPageSprites& sprites, const engine::Sprite& glyph, glm::vec4 color,
                          const AllLanguages::Table& caption, PageMainGame& target, std::string_view method) {
    const glm::vec2 offset{x, 70.0f};
    GameObject& shadow = Element(world, std::string(name) + "Shadow", parent, kBottom,
                                 offset + glm::vec2(0.0f, -5.0f), kWideButton);
    AddPicture(shadow, sprites.panel, palette::kShade, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& button = Element(world, name, parent, kBottom, offset, kWideButton);
    AddPicture(button, sprites.panel, color, engine::PictureType::Sliced);
    AddButton(button, target, method);
    GameObject& icon = Element(world, "Icon", button, kCentre, {0.0f, 14.0f}, glm::vec2(46.0f));
    AddPicture(icon, glyph, palette::kWhite).raycastTarget = false;
    // A long caption ("Bảng xếp hạng") breaks into two lines under the icon instead of leaving the button.
    GameObject& text = Element(world, "Text", button, kCentre, {0.0f, -25.0f}, {kWideButton.x - 6.0f, 38.0f});
    engine::Label& label = AddLabel(text, AllLanguages::Text(caption), 17, palette::kWhite);
    label.wrap = true;
    label.lineSpacing = 0.85f;
    return label;
}

// Captions on pills widen their pill to their text (texts differ a lot in length between languages):
// this much pill around the text, and per character. A character is counted alike in every script, so
// the width per character is a Latin letter's and a half: wide enough for a Japanese or Chinese one, a
// little generous for the others.
constexpr float kCaptionWidthStart = 28.0f;
constexpr float kCaptionWidthPerCharacter = 12.0f; // at the captions' 15 pixels
constexpr float kNoteWidthStart = 28.0f;
constexpr float kNoteWidthPerCharacter = 13.0f;    // at the note's 16 pixels
// The left column's captions grow rightwards from here (from the button's centre), so a long one stays
// on the screen.
constexpr float kCaptionLeftEdge = -40.0f;

// An element whose pivot (the point that stays put as it widens) sits at offset from the anchor.
GameObject& Pinned(World& world, std::string_view name, GameObject& parent, glm::vec2 anchor, glm::vec2 pivot,
                   glm::vec2 offset, glm::vec2 size) {
    GameObject& object = world.CreateObject(std::string(name), &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.setAnchors(anchor, anchor);
    rect.setPivot(pivot);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(offset);
    return object;
}

// Makes the label's pill fit its text.
void FitPill(GameObject& labelObject, GameObject& pill, float widthStart, float widthPerCharacter) {
    auto& fit = labelObject.AddComponent<AutoScaleUILabel>();
    fit.background = pill.GetComponent<engine::RectTransform>();
    fit.widthStart = widthStart;
    fit.widthPerUnit = widthPerCharacter;
}

// A small caption under a round button of the left column, on a dark pill so it reads over the bright
// street; the pill starts at the screen's edge and fits the text.
engine::Label& Caption(World& world, GameObject& button, const AllLanguages::Table& text,
                       const MainPageSprites& sprites) {
    // Pill and label both grow rightwards from their left edges, so the text stays in the pill's middle.
    GameObject& backdrop =
        Pinned(world, "CaptionBack", button, kCentre, {0.0f, 0.5f}, {kCaptionLeftEdge, -50.0f}, {88.0f, 24.0f});
    AddPicture(backdrop, sprites.panel, palette::kShade, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& object = Pinned(world, "Caption", backdrop, kLeft, {0.0f, 0.5f}, {1.0f, 0.0f}, {86.0f, 24.0f});
    engine::Label& label = AddLabel(object, AllLanguages::Text(text), 15, palette::kWhite);
    label.raycastTarget = false;
    FitPill(object, backdrop, kCaptionWidthStart, kCaptionWidthPerCharacter);
    return label;
}

} // namespace

GameObject& BuildMenu(World& world, GameObject& canvas, PageMainGame& page, const MainPageSprites& sprites) {
    GameObject& menu = Group(world, "ContainUIMenu", canvas);
    page.containUIMenu = &menu;

    // The title, with a drop shadow.
    GameObject& titleShadow = Element(world, "TitleShadow", menu, kTop, {3.0f, -173.0f}, {320.0f, 64.0f});
    AddLabel(titleShadow, AllLanguages::gameName, 46, palette::kInk);
    GameObject& title = Element(world, "Title", menu, kTop, {0.0f, -170.0f}, {320.0f, 64.0f});
    AddLabel(title, AllLanguages::gameName, 46, palette::kGold);

    // Counters: coins top left; keys and hoverboards top right, each with its free-reward button.
    const auto iconOf = [](std::size_t i) {
        const auto& bonus = Modules::listIconBonus;
        return i < bonus.size() ? bonus[i] : engine::Sprite{};
    };
    page.textTotalCoins = &Counter(world, "CounterCoins", menu, kTopLeft, {90.0f, -34.0f}, sprites, iconOf(0),
                                   Modules::totalCoin, nullptr);
    engine::Label& keys = Counter(world, "CounterKeys", menu, kTopRight, {-90.0f, -34.0f}, sprites, iconOf(1),
                                  Modules::totalKey, &page.parentKey);
    page.textTotalKeys = &keys;
    page.textKey = &keys;
    engine::Label& boards = Counter(world, "CounterSkis", menu, kTopRight, {-90.0f, -88.0f}, sprites,
                                    iconOf(2), Modules::totalSkis, &page.parentSkis);
    page.textTotalSkis = &boards;
    page.textSkis = &boards;
    page.oldValueKeys = Modules::totalKey;
    page.oldValueSkis = Modules::totalSkis;
    constexpr float kSmall = 0.6f;
    RoundButton(world, "ButtonKeyMenu", menu, kTopRight, {-186.0f, -34.0f}, sprites, sprites.plus,
                palette::kGreen, page, "ButtonKeyMenuClick", kSmall);
    RoundButton(world, "ButtonSkisMenu", menu, kTopRight, {-186.0f, -88.0f}, sprites, sprites.plus,
                palette::kGreen, page, "ButtonSkisMenuClick", kSmall);
    // "Get it free" under the counters: its pill keeps its right edge under theirs and fits the text.
    GameObject& noteBack =
        Pinned(world, "NoteGetFreeBack", menu, kTopRight, {1.0f, 0.5f}, {-15.0f, -128.0f}, {150.0f, 24.0f});
    AddPicture(noteBack, sprites.panel, palette::kShade, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& note = Pinned(world, "TextNoteGetFree", noteBack, kRight, {1.0f, 0.5f}, {-2.0f, 0.0f}, {146.0f, 24.0f});
    page.textNoteGetFree =
        &AddLabel(note, AllLanguages::Text(AllLanguages::menuGetFree), 16, palette::kWhite);
    FitPill(note, noteBack, kNoteWidthStart, kNoteWidthPerCharacter);

    // Round buttons: settings, missions and challenge on the left; rate, share and invite on the right.
    RoundButton(world, "ButtonSetting", menu, kTopLeft, {44.0f, -190.0f}, sprites, sprites.gear,
                palette::kSky, page, "ButtonSettingClick");
    GameObject& missions = RoundButton(world, "ButtonMissions", menu, kTopLeft, {44.0f, -290.0f}, sprites,
                                       sprites.star, palette::kOrange, page, "ButtonMissionsClick");
    page.textButMission = &Caption(world, missions, AllLanguages::menuMissions, sprites);
    GameObject& challenge = RoundButton(world, "ButtonChallenge", menu, kTopLeft, {44.0f, -390.0f}, sprites,
                                        sprites.trophy, palette::kPink, page, "ButtonChallengeClick");
    page.textButChallenge = &Caption(world, challenge, AllLanguages::menuChallenge, sprites);
    RoundButton(world, "ButtonRate", menu, kTopRight, {-44.0f, -190.0f}, sprites, sprites.star,
                palette::kGold, page, "ButtonRateClick");
    RoundButton(world, "ButtonShare", menu, kTopRight, {-44.0f, -280.0f}, sprites, sprites.share,
                palette::kTeal, page, "ButtonShareFacebook");
    RoundButton(world, "ButtonInvite", menu, kTopRight, {-44.0f, -370.0f}, sprites, sprites.envelope,
                palette::kPurple, page, "ButtonInviteFacebook");

    // The page buttons along the bottom.
    page.textButTopRun = &WideButton(world, "ButtonTopRun", menu, -174.0f, sprites, sprites.trophy,
                                     palette::kOrange, AllLanguages::menuTopRun, page, "ButtonRankingClick");
    page.textButHero = &WideButton(world, "ButtonHero", menu, -58.0f, sprites, sprites.shirt, palette::kPink,
                                   AllLanguages::menuHero, page, "ButtonHeroClick");
    page.textButShop = &WideButton(world, "ButtonShop", menu, 58.0f, sprites, sprites.cart, palette::kPurple,
                                   AllLanguages::menuShop, page, "ButtonShopClick");
    page.textButOnline = &WideButton(world, "ButtonOnline", menu, 174.0f, sprites, sprites.globe,
                                     palette::kSky, AllLanguages::menuOnline, page, "ButtonOnlineClick");

    // Tap to play: big, green and breathing, above the page buttons.
    const glm::vec2 playAt{0.0f, 200.0f};
    GameObject& playShadow =
        Element(world, "TapToPlayShadow", menu, kBottom, playAt + glm::vec2(0.0f, -6.0f), kTapToPlay);
    AddPicture(playShadow, sprites.panel, palette::kShade, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& play = Element(world, kTapToPlayName, menu, kBottom, playAt, kTapToPlay);
    AddPicture(play, sprites.panel, palette::kGreen, engine::PictureType::Sliced);
    AddButton(play, page, PageMainGame::kClickPlayGameMethod, true);
    play.AddComponent<MenuPulse>();
    GameObject& playIcon = Element(world, "Icon", play, kCentre, {-110.0f, 0.0f}, glm::vec2(48.0f));
    AddPicture(playIcon, sprites.play, palette::kWhite).raycastTarget = false;
    // A long caption (Japanese, Russian) takes two lines beside the icon rather than running over it.
    GameObject& playText = Element(world, "Text", play, kCentre, {26.0f, 0.0f}, {226.0f, 84.0f});
    page.textTapToPlay =
        &AddLabel(playText, AllLanguages::Text(AllLanguages::menuTapToPlay), 32, palette::kWhite);
    page.textTapToPlay->wrap = true;
    page.textTapToPlay->lineSpacing = 0.9f;
    return menu;
}

engine::Animator& AddPageTransition(GameObject& pageObject) {
    auto controller = std::make_shared<engine::AnimatorController>();
    const std::string menu(PageMainGame::kStateMenu);
    const std::string play(PageMainGame::kStatePlay);
    const std::string running(PageMainGame::kStateRunning);
    const std::string reset(PageMainGame::kTriggerReset);
    controller->AddTimedState(menu, 0.0f);
    controller->AddTimedState(play, PageMainGame::kTransitionSeconds).endMessage =
        std::string(PageMainGame::kStartMainGameMethod);
    controller->AddTimedState(running, 0.0f);
    controller->setDefaultState(menu);
    // A reset in the menu uses its trigger up, so it cannot cut a later transition short.
    controller->AddTransition(menu, menu, reset);
    controller->AddAnyStateTransition(menu, reset);
    controller->AddTransition(menu, play, std::string(PageMainGame::kTriggerPlay));
    controller->AddTransition(play, running, {}, true);
    auto& animator = pageObject.AddComponent<engine::Animator>();
    animator.setController(controller);
    return animator;
}

GameObject& BuildSwipeSurface(World& world, GameObject& canvas, PageMainGame& page) {
    GameObject& surface = Stretch(world, "SwipeSurface", canvas);
    AddPicture(surface, {}, palette::kClear);
    auto& relay = surface.AddComponent<engine::PointerRelay>();
    relay.receiver = &page;
    relay.downMethod = std::string(PageMainGame::kInputButtonDownMethod);
    relay.heldMethod = std::string(PageMainGame::kInputButtonStayMethod);
    relay.upMethod = std::string(PageMainGame::kInputButtonUpMethod);
    page.swipeSurface = &relay;
    return surface;
}

GameObject* FindTapToPlay(World& world) {
    GameObject* canvas = world.Find("PageCanvas");
    return canvas != nullptr ? canvas->FindDescendant(kTapToPlayName) : nullptr;
}

} // namespace tolvane
