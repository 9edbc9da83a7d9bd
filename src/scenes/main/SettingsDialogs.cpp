/*
 * Builds two linked dialogs on the page's canvas by composing small part builders. Row and
 * ValuePill or SensitivitySlider make each setting's line and write the labels or slider they
 * create into fields of the MessageSetting behaviour, which is also the target of the controls'
 * handlers, bound by name. The starting texts, flag and slider position are read from Modules
 * while building, so Modules has to hold the player's settings by then. The settings dialog comes
 * first, because the language list keeps a reference to it, and the link back from settings to
 * list is added once both exist.
 */
#include "scenes/main/SettingsDialogs.h"

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "lang/selection/ButtonLanguage.h"
#include "lang/selection/MessageListLanguage.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "scenes/main/DialogParts.h"
#include "scenes/main/MainPageSprites.h"
#include "scenes/ui/UiElements.h"
#include "ui/dialogs/MessageSetting.h"
#include "ui/main/PageMainGame.h"

#include <cstddef>
#include <string>

namespace tolvane {

namespace {

using engine::GameObject;
using engine::World;
using namespace elements;
using namespace dialog_parts;

// --- the settings card ---
constexpr glm::vec2 kSettingsCard{444.0f, 716.0f};
// Row n is centred at kFirstRowY - n * kRowStep. The last row, index 7, sits at -104 - 462 = -566
// and ends at -594. A further row at index 8 would be centred at -632 and reach -660, running into
// the bottom buttons, whose top edge is at -641, so adding a row means a taller card or a smaller
// step.
constexpr float kFirstRowY = -104.0f; // the first row's centre under the card's top edge
constexpr float kRowStep = 66.0f;
constexpr glm::vec2 kRow{412.0f, 56.0f};
constexpr glm::vec2 kCaption{236.0f, 54.0f};
constexpr float kCaptionX = 12.0f + kCaption.x * 0.5f; // from the row's left edge
constexpr glm::vec2 kValuePill{152.0f, 44.0f};
// Caption and pill share the 412-unit row: the caption runs from 12 to 248 and the pill from 252
// to 404. That leaves 4 units between them, so widening either one needs the other or the row
// adjusted as well.
constexpr float kValueX = -8.0f - kValuePill.x * 0.5f; // from the row's right edge
constexpr int kCaptionSize = 20;
constexpr int kTwoLineCaptionSize = 17;
constexpr int kValueSize = 20;
constexpr glm::vec2 kFlag{36.0f, 24.0f};
constexpr glm::vec2 kBottomButton{202.0f, 54.0f};
constexpr int kBottomButtonSize = 18;
constexpr float kBottomButtonY = 48.0f;
constexpr glm::vec4 kRowBand{0.13f, 0.15f, 0.28f, 0.06f};
constexpr glm::vec4 kShownOnly{0.62f, 0.64f, 0.72f, 1.0f};
constexpr glm::vec4 kSliderTrack{0.13f, 0.15f, 0.28f, 0.18f};
constexpr float kSliderThickness = 12.0f;
constexpr float kSliderKnob = 34.0f;

// --- the language list ---
// The list's card covers the settings card it opens over.
constexpr glm::vec2 kListCard = kSettingsCard;
constexpr glm::vec2 kListViewport{380.0f, 600.0f};
// Centred 38 units low, the 600-unit viewport runs from 262 above the card's middle to 338 below
// it. With the card's edges at 358 either way, this keeps 96 units free for the title and 20 at
// the bottom.
constexpr float kListViewportY = -38.0f; // below the card's middle, under the title
constexpr glm::vec2 kListRow{364.0f, 62.0f};
constexpr float kListSpacing = 8.0f;
constexpr glm::vec2 kRowFlag{54.0f, 36.0f};
constexpr int kRowNameSize = 24;

// One row of the settings card: a faint band with the caption at its left.
GameObject& Row(World& world, GameObject& card, std::string_view name, int index, const AllLanguages::Table& caption,
                engine::Handle<engine::Label>& captionLabel, int captionSize = kCaptionSize) {
    // The index alone places the row, and nothing checks for duplicates: two rows given the same
    // index land on top of each other, and a skipped index leaves an empty band.
    GameObject& row = Element(world, name, card, kTop, {0.0f, kFirstRowY - kRowStep * static_cast<float>(index)}, kRow);
    AddPicture(row, {}, kRowBand).raycastTarget = false;
    GameObject& text = Element(world, "Caption", row, kLeft, {kCaptionX, 0.0f}, kCaption);
    engine::Label& label = AddLabel(text, AllLanguages::Text(caption), captionSize, palette::kInk);
    label.alignment = engine::TextAlignment::MiddleLeft;
    label.raycastTarget = false;
    label.lineSpacing = 0.95f;
    // The caller passes one of the dialog's own fields here, so building the row also wires its
    // caption to the behaviour.
    captionLabel = &label;
    return row;
}

// The value pill at the row's right: a button bound to method (none: shown only, grey, no press); returns
// the pill.
GameObject& ValuePill(World& world, GameObject& row, const MainPageSprites& sprites, engine::Behaviour& target,
                      std::string_view method, const std::string& value, engine::Handle<engine::Label>& valueLabel,
                      float labelInset = 0.0f) {
    GameObject& pill = Element(world, "Value", row, kRight, {kValueX, 0.0f}, kValuePill);
    // An empty method name is the switch for a read-only pill: it turns the colour grey and leaves
    // out the button, and target then goes unused.
    const bool pressable = !method.empty();
    AddPicture(pill, sprites.panel, pressable ? palette::kSky : kShownOnly, engine::PictureType::Sliced);
    if (pressable) AddButton(pill, target, method);
    // The inset takes its room from the text's left side: the box narrows by the inset and its
    // centre moves right by half of it. With 36 the width drops from 140 to 104 and the centre
    // moves 18, so the right edge stays 70 units from the pill's middle.
    GameObject& text = Element(world, "Text", pill, kCentre, {labelInset * 0.5f, 0.0f},
                               kValuePill - glm::vec2(12.0f + labelInset, 4.0f));
    engine::Label& label = AddLabel(text, value, kValueSize, palette::kWhite);
    label.raycastTarget = false;
    valueLabel = &label;
    return pill;
}

// Exactly 1 counts as on; 0 and any other number read as off.
const std::string& OnOff(int value) {
    return AllLanguages::Text(value == 1 ? AllLanguages::menuOn : AllLanguages::menuOff);
}

// The number counts how far effects are reduced, so it runs against the words: 2 is low, 1 is
// medium, and 0 or anything else is high.
const std::string& EffectsLevel(int value) {
    if (value == 2) return AllLanguages::Text(AllLanguages::menuLow);
    return AllLanguages::Text(value == 1 ? AllLanguages::menuMedium : AllLanguages::menuHigh);
}

// Gives the flag of the current language, or an empty sprite when the index has no flag. A
// negative index is covered by the same test, since the cast turns it into a huge unsigned number
// that fails the size check.
engine::Sprite CurrentFlag() {
    const auto& flags = AllLanguages::listIconLang;
    const auto index = static_cast<std::size_t>(Modules::indexLanguage);
    return index < flags.size() ? flags[index] : engine::Sprite{};
}

// The sensitivity slider at the row's right: a track, its fill up to the value and a round knob.
engine::Slider& SensitivitySlider(World& world, GameObject& row, const MainPageSprites& sprites,
                                  MessageSetting& message) {
    // Takes the same place and size as a value pill, so the slider lines up with the pills of the
    // other rows.
    GameObject& area = Element(world, "SliderSensitivity", row, kRight, {kValueX, 0.0f}, kValuePill);
    AddPicture(area, {}, palette::kClear); // the whole area takes the finger
    GameObject& track = Element(world, "Track", area, kCentre, {0.0f, 0.0f}, {kValuePill.x, kSliderThickness});
    AddPicture(track, sprites.panel, kSliderTrack, engine::PictureType::Sliced).raycastTarget = false;

    // The fill and the knob take their anchors along the track from the slider's value.
    GameObject& fill = world.CreateObject("Fill", &area);
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect.setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    // The width is zero because it comes from the spread between the anchors; a width set here
    // would be added on top and push the fill past the value.
    fillRect.setSizeDelta({0.0f, kSliderThickness});
    AddPicture(fill, sprites.panel, palette::kSky, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& knob = world.CreateObject("Handle", &area);
    auto& knobRect = knob.AddComponent<engine::RectTransform>();
    knobRect.setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    knobRect.setSizeDelta(glm::vec2(kSliderKnob));
    AddPicture(knob, sprites.disc, palette::kWhite).raycastTarget = false;
    // The rim is a child of the knob, so it travels along without the slider knowing about it.
    GameObject& rim = Element(world, "Rim", knob, kCentre, {0.0f, 0.0f}, glm::vec2(kSliderKnob));
    AddPicture(rim, sprites.ring, palette::kSky).raycastTarget = false;

    // The slider comes after its parts because it is handed the rects of the fill and the knob.
    auto& slider = area.AddComponent<engine::Slider>();
    slider.minValue = 0.0f;
    slider.maxValue = 1.0f;
    slider.fillRect = &fillRect;
    slider.handleRect = &knobRect;
    // The setting is kept on a scale of 100 and the slider runs from 0 to 1, so a stored 40
    // becomes 0.4. The handler is added after this, so setting the starting position cannot reach
    // it.
    slider.SetValue(static_cast<float>(Modules::valueSensitivity) / 100.0f, false);
    slider.onValueChanged.push_back(
        engine::PersistentCall{&message, std::string(MessageSetting::kSliderSensitivityMethod), {}});
    return slider;
}

// Adds the behaviour to the root before any row, because the rows write into its fields and bind
// their buttons to it. Its link to the language list is still unset on return.
GameObject& BuildSettings(World& world, GameObject& canvas, const MainPageSprites& sprites,
                          GameObject* curvedWorld) {
    GameObject& root = DimmedRoot(world, canvas, "MesSetting");
    auto& message = root.AddComponent<MessageSetting>();
    message.curvedWorld = curvedWorld;
    GameObject& card = DialogCard(world, root, kSettingsCard, sprites);
    engine::Label& title = Title(world, card, {0.0f, -44.0f}, AllLanguages::menuSetting);
    message.textTitle = &title;
    CloseButton(world, card, sprites, message, MessageSetting::kButtonCloseMessageMethod);

    // Language: the flag beside the short name on the pill.
    GameObject& language = Row(world, card, "RowLanguage", 0, AllLanguages::menuLanguage, message.textLanguage);
    GameObject& languagePill =
        ValuePill(world, language, sprites, message, MessageSetting::kButtonLanguageClickMethod,
                  AllLanguages::listLangShort[static_cast<std::size_t>(Modules::indexLanguage)], message.valueLanguage,
                  kFlag.x);
    GameObject& flag = Element(world, "IconFlag", languagePill, kLeft, {14.0f + kFlag.x * 0.5f, 0.0f}, kFlag);
    engine::Picture& flagPicture = AddPicture(flag, CurrentFlag(), palette::kWhite);
    flagPicture.raycastTarget = false;
    message.iconFlag = &flagPicture;

    GameObject& music = Row(world, card, "RowMusic", 1, AllLanguages::menuBGMusic, message.textBGMusic);
    ValuePill(world, music, sprites, message, MessageSetting::kButtonVolumeBGClickMethod,
              OnOff(Modules::volumeBackground), message.valueVolumeBG);
    GameObject& sounds = Row(world, card, "RowSounds", 2, AllLanguages::menuActionSound, message.textAGMusic);
    ValuePill(world, sounds, sprites, message, MessageSetting::kButtonVolumeATClickMethod,
              OnOff(Modules::volumeAction), message.valueVolumeAT);
    GameObject& effects = Row(world, card, "RowEffects", 3, AllLanguages::menuLevelEffect, message.textLevelEffect);
    ValuePill(world, effects, sprites, message, MessageSetting::kButtonReducedEffectsMethod,
              EffectsLevel(Modules::reducedEffect), message.valueReducedEffect);
    // The sky effect is shown only: nothing in the game changes it.
    GameObject& sky = Row(world, card, "RowSkyEffect", 4, AllLanguages::menuSkyEffect, message.textSkyEffect);
    ValuePill(world, sky, sprites, message, {}, OnOff(Modules::skyEffect), message.valueSkyEffect);
    GameObject& sensitivity =
        Row(world, card, "RowSensitivity", 5, AllLanguages::menuSensitivity, message.textSensitivity);
    message.sliderSensitivity = &SensitivitySlider(world, sensitivity, sprites, message);
    // The caption is set in the smaller size so that its two lines fit the same 54-unit box as the
    // one-line captions.
    GameObject& competitor = Row(world, card, "RowCompetitor", 6, AllLanguages::menuCompititor,
                                 message.textCompetitor, kTwoLineCaptionSize);
    ValuePill(world, competitor, sprites, message, MessageSetting::kButtonCountryEnemyMethod,
              AllLanguages::Text(Modules::countryEnemy == 1 ? AllLanguages::menuCountry : AllLanguages::menuFriend),
              message.valueCountryEnemy);
    GameObject& curved = Row(world, card, "RowCurvedWorld", 7, AllLanguages::menuCurvedWorld, message.textCurvedWorld);
    ValuePill(world, curved, sprites, message, MessageSetting::kButtonCurvedWorldMethod,
              OnOff(Modules::curvedWorld), message.valueCurvedWorld);

    // Half a button plus 5 gives 106, so the two buttons stand at -106 and 106 with a gap of 10
    // between them. Their outer edges fall at 207 from the middle, inside the card's 222.
    const float half = kBottomButton.x * 0.5f + 5.0f;
    engine::Label& privacy =
        PillButton(world, "ButtonPrivacyPolicy", card, kBottom, {-half, kBottomButtonY}, kBottomButton,
                   palette::kTeal, sprites, message, MessageSetting::kButtonPrivacyPolicyMethod,
                   AllLanguages::Text(AllLanguages::menuPrivacyPolicy), kBottomButtonSize);
    message.textButtonPrivacyPolicy = &privacy;
    engine::Label& quit = PillButton(world, "ButtonQuitGame", card, kBottom, {half, kBottomButtonY}, kBottomButton,
                                     palette::kRed, sprites, message, MessageSetting::kButtonQuitGameMethod,
                                     AllLanguages::Text(AllLanguages::menuQuitGame), kBottomButtonSize);
    message.textButtonQuitGame = &quit;
    return root;
}

// The list's row template: a white band with the flag at its left and the name beside it; its button
// calls the row's own ButtonLanguage, so each copy calls its own.
GameObject& ListRow(World& world, GameObject& content, const MainPageSprites& sprites, GameObject& listBox) {
    // The position is left at zero because the content's layout group places the rows. The row,
    // flag and label names come from MessageListLanguage's constants, so renaming a part is done
    // there and not here.
    GameObject& row = Element(world, MessageListLanguage::kRowName, content, kTop, {0.0f, 0.0f}, kListRow);
    AddPicture(row, sprites.panel, palette::kWhite, engine::PictureType::Sliced);
    auto& choice = row.AddComponent<ButtonLanguage>();
    choice.listLanguageBox = &listBox;
    AddButton(row, choice, ButtonLanguage::kClickButtonMethod);
    GameObject& flag =
        Element(world, MessageListLanguage::kRowFlagName, row, kLeft, {18.0f + kRowFlag.x * 0.5f, 0.0f}, kRowFlag);
    AddPicture(flag, {}, palette::kWhite).raycastTarget = false;
    // The name starts after the flag and its margins: 18 + 54 + 16 = 88. It keeps 16 free at the
    // right, so it is 364 - 88 - 16 = 260 wide and centred at 218.
    const float nameX = 18.0f + kRowFlag.x + 16.0f;
    GameObject& name = Element(world, MessageListLanguage::kRowLabelName, row, kLeft,
                               {nameX + (kListRow.x - nameX - 16.0f) * 0.5f, 0.0f},
                               {kListRow.x - nameX - 16.0f, kListRow.y - 8.0f});
    engine::Label& label = AddLabel(name, AllLanguages::Text(AllLanguages::listLanguage), kRowNameSize, palette::kInk);
    label.alignment = engine::TextAlignment::MiddleLeft;
    label.raycastTarget = false;
    return row;
}

// Needs a finished settings root to refer to, while the pause dialog may be null and is passed on
// as it is.
GameObject& BuildLanguageList(World& world, GameObject& canvas, const MainPageSprites& sprites,
                              GameObject& settingBox, GameObject* pauseBox) {
    GameObject& root = DimmedRoot(world, canvas, "ListLanguageBox");
    auto& list = root.AddComponent<MessageListLanguage>();
    list.settingBox = &settingBox;
    list.pauseBox = pauseBox;
    GameObject& card = DialogCard(world, root, kListCard, sprites);
    list.textTitle = &Title(world, card, {0.0f, -44.0f}, AllLanguages::menuLanguage);
    CloseButton(world, card, sprites, list, MessageListLanguage::kCloseListLanguageMethod);

    // The viewport clips the rows and takes the drags; the content under it grows with its rows.
    GameObject& viewport = Element(world, "Viewport", card, kCentre, {0.0f, kListViewportY}, kListViewport);
    AddPicture(viewport, {}, palette::kClear);
    viewport.AddComponent<engine::RectMask>();
    GameObject& content = world.CreateObject("ContentList", &viewport);
    auto& contentRect = content.AddComponent<engine::RectTransform>();
    // Anchored along the viewport's top edge with its pivot there too, the content matches the
    // viewport's width and grows downwards. With a centred pivot, added rows would push its top
    // out of view.
    contentRect.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.setPivot({0.5f, 1.0f});
    contentRect.setSizeDelta({0.0f, kListRow.y});
    contentRect.setAnchoredPosition({0.0f, 0.0f});
    auto& layout = content.AddComponent<engine::LayoutGroup>();
    layout.axis = engine::LayoutAxis::Vertical;
    // At 62 units a row and 8 between rows, eight rows take 552 units and fit the 600-unit
    // viewport; nine take 622 and have to scroll.
    layout.spacing = kListSpacing;
    layout.padding = {0.0f, 0.0f, 4.0f, 4.0f};
    layout.fitContent = true;
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.content = &contentRect;
    scroll.vertical = true;
    scroll.horizontal = false;
    ListRow(world, content, sprites, root);
    list.contentList = &content;
    return root;
}

} // namespace

// The pause dialog is read from the page once, here, so one assigned to the page later does not
// reach the list.
void BuildSettingsDialogs(World& world, GameObject& canvas, PageMainGame& page, const MainPageSprites& sprites,
                          GameObject* curvedWorld) {
    GameObject& settings = BuildSettings(world, canvas, sprites, curvedWorld);
    GameObject& list = BuildLanguageList(world, canvas, sprites, settings, page.mesPauseGame.get());
    // Each dialog refers to the other, so one link has to wait until both are built. The component
    // is sure to be there, since BuildSettings adds it to the root it returns.
    settings.GetComponent<MessageSetting>()->listLanguages = &list;
    // Finish comes last for both dialogs, after their contents and the links between them are in
    // place.
    Finish(settings, page.mesSetting);
    Finish(list, page.listLanguageBox);
}

} // namespace tolvane
