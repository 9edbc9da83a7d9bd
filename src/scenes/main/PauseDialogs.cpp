/*
 * Builds the pause dialog, its resume countdown and the rating dialog on the main page's canvas,
 * all from code. Each builder makes a full-screen root, adds the behaviour that runs it, then
 * creates pictures, labels and buttons and stores the labels in that behaviour's fields. Buttons
 * are bound by method name, mostly to the dialog's own behaviour. The countdown has to exist
 * before the pause dialog, which keeps its object and shares its number effect. Each root ends in
 * Finish, together with the page field that belongs to it.
 */
#include "scenes/main/PauseDialogs.h"

#include "core/behaviours/MessageTimeCount.h"
#include "lang/AllLanguages.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "scenes/effects/CountEffect.h"
#include "scenes/main/DialogParts.h"
#include "scenes/main/MainPageSprites.h"
#include "scenes/ui/UiElements.h"
#include "ui/dialogs/MessagePauseGame.h"
#include "ui/dialogs/MessageRate.h"
#include "ui/main/ButtonStatus.h"
#include "ui/main/PageMainGame.h"

#include <glm/vec3.hpp>
#include <string>

namespace tolvane {

namespace {

using engine::GameObject;
using engine::World;
using namespace elements;
using namespace dialog_parts;

// --- pause ---
constexpr float kResumeSize = 150.0f;
constexpr float kResumeGlyph = 84.0f;
// The disc spans 75 to 225 above the centre, and the card's top edge is at -70 + 138 = 68, so 7
// units separate them. Change these sizes and positions together.
constexpr float kResumeY = 150.0f;
constexpr glm::vec2 kPauseCard{330.0f, 276.0f};
constexpr float kPauseCardY = -70.0f;
constexpr glm::vec2 kPauseButton{270.0f, 62.0f};
constexpr float kPauseButtonTop = -50.0f; // the first button's centre under the card's top edge
// Buttons 62 high leave gaps of 18. The three centres fall at -50, -130 and -210, so the last one
// ends at -241 on a card 276 high.
constexpr float kPauseButtonStep = 80.0f;
constexpr float kPauseIcon = 40.0f;
constexpr glm::vec4 kPauseDim{0.02f, 0.03f, 0.1f, 0.6f};
constexpr glm::vec4 kDisabledBack{0.62f, 0.64f, 0.72f, 1.0f};
constexpr glm::vec4 kDisabledText{0.86f, 0.87f, 0.9f, 1.0f};

// --- resume countdown ---
constexpr glm::vec4 kLightDim{0.02f, 0.03f, 0.1f, 0.2f};
// High on the screen, clear of the guide's panel and the runner: "Start in" over the number on its disc.
constexpr glm::vec2 kStartInPill{220.0f, 48.0f};
// The pill's lower edge is at 262 - 24 = 238 and the disc's upper edge at 172 + 65 = 237, so they
// almost touch.
constexpr float kStartInY = 262.0f;
constexpr glm::vec3 kNumberAt{0.0f, 172.0f, 0.0f};
constexpr float kNumberDisc = 130.0f;

// --- rating ---
constexpr glm::vec2 kRateCard{390.0f, 470.0f};
constexpr int kStars = 5;
constexpr float kStarSize = 62.0f;
// Two more than the star's size, so neighbours stay just apart; five steps take 320 of the card's
// 390 width.
constexpr float kStarStep = 64.0f;
constexpr float kStarsY = -62.0f;
constexpr glm::vec2 kRateButton{230.0f, 62.0f};

// A wide button on the pause card with its glyph at the left and its caption beside it; returns the
// button, its caption label in caption.
GameObject& IconButton(World& world, std::string_view name, GameObject& card, int index, glm::vec4 color,
                       const MainPageSprites& sprites, const engine::Sprite& glyph, const AllLanguages::Table& text,
                       engine::Handle<engine::Label>& caption) {
    // The index counts rows downwards from 0: index 2 gives -50 - 160 = -210 from the card's top.
    GameObject& button = Element(world, name, card, kTop,
                                 {0.0f, kPauseButtonTop - kPauseButtonStep * static_cast<float>(index)}, kPauseButton);
    AddPicture(button, sprites.panel, color, engine::PictureType::Sliced);
    GameObject& icon = Element(world, "Icon", button, kLeft, {20.0f + kPauseIcon * 0.5f, 0.0f}, glm::vec2(kPauseIcon));
    AddPicture(icon, glyph, palette::kWhite).raycastTarget = false;
    // The text starts at 20 + 40 + 8 = 68, which leaves a box 270 - 68 - 14 = 188 wide. Its centre
    // goes at 68 + 94 = 162, since the offset places the middle of the box.
    const float textLeft = 20.0f + kPauseIcon + 8.0f;
    const glm::vec2 textBox{kPauseButton.x - textLeft - 14.0f, kPauseButton.y - 6.0f};
    GameObject& textObject = Element(world, "Text", button, kLeft, {textLeft + textBox.x * 0.5f, 0.0f}, textBox);
    engine::Label& label = AddLabel(textObject, AllLanguages::Text(text), 24, palette::kWhite);
    label.raycastTarget = false;
    // Filled before returning, because the video button's setup reads its caption back from the
    // same field.
    caption = &label;
    return button;
}

GameObject& BuildCountdown(World& world, GameObject& canvas, const MainPageSprites& sprites) {
    GameObject& root = Stretch(world, "MesCountTime", canvas);
    // Unlike the pictures below, this one stays a raycast target, so it catches presses across the
    // whole screen during the count.
    AddPicture(Stretch(world, "Dim", root), {}, kLightDim);
    auto& count = root.AddComponent<MessageTimeCount>();
    GameObject& pill = Element(world, "StartInBack", root, kCentre, {0.0f, kStartInY}, kStartInPill);
    AddPicture(pill, sprites.panel, palette::kShade, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& text = Element(world, "TextStartIn", pill, kCentre, {0.0f, 0.0f}, kStartInPill - glm::vec2(16.0f, 4.0f));
    engine::Label& startIn = AddLabel(text, AllLanguages::Text(AllLanguages::playStartIn), 28, palette::kWhite);
    startIn.raycastTarget = false;
    count.textStartIn = &startIn;
    GameObject& disc = Element(world, "NumberBack", root, kCentre, glm::vec2(kNumberAt), glm::vec2(kNumberDisc));
    AddPicture(disc, sprites.disc, palette::kShade).raycastTarget = false;
    // The same constant places the disc and the number, both under this root, so the number lands
    // on its disc.
    count.pointShow = kNumberAt;
    count.effectTimeShow = &BuildCountEffect(world, &root);
    return root;
}

void BuildPause(World& world, GameObject& canvas, PageMainGame& page, const MainPageSprites& sprites) {
    GameObject& countdown = BuildCountdown(world, canvas, sprites);

    // DimmedRoot supplies the child named "Dim", which is looked up by that name to darken it.
    GameObject& root = DimmedRoot(world, canvas, "MesPauseGame");
    // The frozen run stays in view, darker than under the other dialogs.
    root.FindChild("Dim")->GetComponent<engine::Picture>()->color = kPauseDim;
    auto& pause = root.AddComponent<MessagePauseGame>();
    pause.countTimeResume = &countdown;
    // Both behaviours refer to the one effect object, which lives under the countdown's root and
    // not under this dialog.
    pause.effectCount = countdown.GetComponent<MessageTimeCount>()->effectTimeShow;

    GameObject& card = DialogCard(world, root, kPauseCard, sprites, {0.0f, kPauseCardY});
    // The resume button stands over the card.
    GameObject& shadow =
        Element(world, "ButtonResumeShadow", root, kCentre, {0.0f, kResumeY - 6.0f}, glm::vec2(kResumeSize));
    AddPicture(shadow, sprites.disc, palette::kShade).raycastTarget = false;
    GameObject& resume = Element(world, "ButtonResume", root, kCentre, {0.0f, kResumeY}, glm::vec2(kResumeSize));
    AddPicture(resume, sprites.disc, palette::kGreen);
    // Resuming is the dialog's close action, so this large button takes the place of a corner
    // close button.
    AddButton(resume, pause, MessagePauseGame::kButtonCloseClickMethod);
    // The rim covers the whole button, so it must not be a raycast target, or it would lie between
    // the press and the disc.
    GameObject& rim = Element(world, "Rim", resume, kCentre, {0.0f, 0.0f}, glm::vec2(kResumeSize));
    AddPicture(rim, sprites.ring, palette::kWhite).raycastTarget = false;
    // The play triangle's weight sits left of its box's middle.
    GameObject& glyph = Element(world, "Icon", resume, kCentre, {6.0f, 0.0f}, glm::vec2(kResumeGlyph));
    AddPicture(glyph, sprites.play, palette::kWhite).raycastTarget = false;

    GameObject& setting = IconButton(world, "ButtonSetting", card, 0, palette::kSky, sprites, sprites.gear,
                                     AllLanguages::playSetting, pause.textSetting);
    // Settings goes to the page, by the same method name as the menu's settings button, while Home
    // goes to the dialog itself.
    AddButton(setting, page, "ButtonSettingClick");
    GameObject& home = IconButton(world, "ButtonHome", card, 1, palette::kOrange, sprites, sprites.home,
                                  AllLanguages::playGoHome, pause.textGoHome);
    AddButton(home, pause, MessagePauseGame::kButtonHomeClickMethod);

    // The video button is always shown disabled.
    GameObject& video = IconButton(world, "ButShareVideo", card, 2, kDisabledBack, sprites, sprites.camera,
                                   AllLanguages::menuUpVideo, pause.textButUpVideo);
    // Added directly and not through AddButton, so no method is bound to a press.
    auto& videoButton = video.AddComponent<engine::Button>();
    videoButton.targetGraphic = video.GetComponent<engine::Picture>();
    videoButton.interactable = false;
    // ButtonStatus holds the parts and colours for both states; the purple background applies only
    // to the enabled one.
    auto& status = video.AddComponent<ButtonStatus>();
    status.myButton = &videoButton;
    status.myBackground = video.GetComponent<engine::Picture>();
    status.myText = pause.textButUpVideo;
    status.myIcon = video.FindChild("Icon")->GetComponent<engine::Picture>();
    status.enableColorBackground = palette::kPurple;
    status.disableColorBackground = kDisabledBack;
    status.disableColorText = kDisabledText;
    // IconButton made the caption and glyph white, so they are greyed here to match the disabled
    // background from the start.
    pause.textButUpVideo->color = kDisabledText;
    status.myIcon->color = kDisabledText;
    pause.butShareVideo = &video;

    Finish(root, page.mesPauseGame);
    // The countdown closes itself by hiding, at the end of its count.
    Finish(countdown, page.mesCountTime);
}

void BuildRate(World& world, GameObject& canvas, PageMainGame& page, const MainPageSprites& sprites) {
    GameObject& root = DimmedRoot(world, canvas, "RateBox");
    auto& rate = root.AddComponent<MessageRate>();
    GameObject& card = DialogCard(world, root, kRateCard, sprites);
    CloseButton(world, card, sprites, rate, MessageRate::kButtonCloseClickMethod);

    // Five gold stars over soft shadows, the middle one raised.
    GameObject& stars = Element(world, "Stars", card, kTop, {0.0f, kStarsY}, {kStarStep * kStars, kStarSize + 14.0f});
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on its middle star: x runs -128, -64, 0, 64, 128.
        const float x = kStarStep * (static_cast<float>(i) - (kStars - 1) * 0.5f);
        // Heights form a shallow arch: -4, 2, 8, 2, -4. The integer division picks index 2 as the
        // middle, which needs an odd star count.
        const float y = i == kStars / 2 ? 8.0f : (i == 0 || i == kStars - 1 ? -4.0f : 2.0f);
        GameObject& starShadow = Element(world, "StarShadow", stars, kCentre, {x, y - 3.0f}, glm::vec2(kStarSize));
        AddPicture(starShadow, sprites.star, palette::kShade).raycastTarget = false;
        GameObject& star = Element(world, "Star", stars, kCentre, {x, y}, glm::vec2(kStarSize));
        AddPicture(star, sprites.star, palette::kGold).raycastTarget = false;
    }

    rate.textTitle = &Title(world, card, {0.0f, -138.0f}, AllLanguages::menuRate, 34);
    // The box is 340 wide and reaches from 55 above the card's centre to 95 below it, between the
    // title and the button, whose top edge is at -146. Longer text wraps inside it.
    GameObject& note = Element(world, "TextNote", card, kCentre, {0.0f, -20.0f}, {kRateCard.x - 50.0f, 150.0f});
    engine::Label& noteLabel = AddLabel(note, AllLanguages::Text(AllLanguages::menuNoteRate), 21, palette::kInk);
    noteLabel.wrap = true;
    noteLabel.raycastTarget = false;
    rate.textNote = &noteLabel;
    rate.textButton = &PillButton(world, "ButtonRate", card, kBottom, {0.0f, 58.0f}, kRateButton, palette::kOrange,
                                  sprites, rate, MessageRate::kButtonRateClickMethod,
                                  AllLanguages::Text(AllLanguages::menuButtonRate), 26);
    // The behaviour's label fields are all set by now, so Finish receives a complete dialog.
    Finish(root, page.rateBox);
}

} // namespace

// Only the pause dialog and its countdown depend on each other; the rating dialog shares nothing
// with them but the canvas, page and sprites.
void BuildPauseDialogs(World& world, GameObject& canvas, PageMainGame& page, const MainPageSprites& sprites) {
    BuildPause(world, canvas, page, sprites);
    BuildRate(world, canvas, page, sprites);
}

} // namespace tolvane
