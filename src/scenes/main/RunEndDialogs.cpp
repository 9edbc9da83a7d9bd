/*
 * Builds three dialogs on the page's canvas: the continue offer, the not-enough-keys message and
 * the first game's bonus. Each builder follows the same path: a full-screen root, the component
 * that answers its buttons, a card with its contents, then Finish with the hub's and the page's
 * field for that dialog. Buttons are bound to that component by method name. Labels that need new
 * text later are stored in the page, in the offer or in both, since text is looked up only once,
 * at build time.
 */
#include "scenes/main/RunEndDialogs.h"

#include "core/Modules.h"
#include "core/runend/MessageBonusFirst.h"
#include "core/runend/MessageBuyKeys.h"
#include "lang/AllLanguages.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/DialogMotion.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "run/contacts/MessageSaveMe.h"
#include "scenes/main/DialogParts.h"
#include "scenes/main/MainPageSprites.h"
#include "scenes/ui/UiElements.h"
#include "ui/main/ButtonStatus.h"
#include "ui/main/PageMainGame.h"
#include "platform/ui/Button.h"

#include <string>

namespace tolvane {

namespace {

using engine::GameObject;
using engine::World;
using namespace elements;
using namespace dialog_parts;

// Shared by the offer's share button and the bonus dialog's button. The caption of the share
// button has this size too.
constexpr glm::vec2 kWideButton{200.0f, 56.0f};

// The hub's key picture, or none.
engine::Sprite KeyIcon() {
    // The key is the second picture of the list, after the coin, so the list needs at least two
    // entries. With fewer, the caller gets an empty sprite and the dialog is still built, with no
    // key shown. The sprite is taken at build time; a list filled later doesn't reach pictures
    // already made.
    const auto& bonus = Modules::listIconBonus;
    return bonus.size() > 1 ? bonus[1] : engine::Sprite{};
}

// The continue offer.
void BuildSaveMe(World& world, GameObject& canvas, PageMainGame& page, const MainPageSprites& sprites) {
    // The root is a plain stretched object here, unlike in the other two dialogs, because the
    // dimmed screen has to be a button of its own. It is made before the card, so that the card
    // lies over it and only the space around the card declines.
    GameObject& root = Stretch(world, "MesSaveMeBox", canvas);
    auto& offer = root.AddComponent<MessageSaveMe>();
    // A tap anywhere beside the card declines the offer.
    GameObject& outside = Stretch(world, "PanelOutside", root);
    AddPicture(outside, {}, kDim);
    AddButton(outside, offer, "PanelOutsideClick");

    GameObject& card = DialogCard(world, root, {320.0f, 300.0f}, sprites);
    offer.textSaveMe = &Title(world, card, {0.0f, -40.0f}, AllLanguages::playSaveMe, 38);

    // The price button inside the ring that runs down while the offer stands.
    GameObject& ring = Element(world, "IconCooldown", card, kCentre, {0.0f, -6.0f}, glm::vec2(150.0f));
    engine::Picture& cooldown = AddPicture(ring, sprites.ring, palette::kGold);
    cooldown.raycastTarget = false;
    cooldown.type = engine::PictureType::Filled;
    cooldown.fillMethod = engine::FillMethod::Radial360;
    cooldown.fillOrigin = 2; // from the top
    // The offer holds the picture itself, as it has to change the filled part while time runs. The
    // fill settings above must stay, since a picture of another type has no part to run down.
    offer.iconCooldown = &cooldown;
    GameObject& pay = Element(world, "ButtonSaveMe", card, kCentre, {0.0f, -6.0f}, glm::vec2(112.0f));
    AddPicture(pay, sprites.disc, palette::kGreen);
    // Only the disc is bound to the payment; the key picture on it lets taps through.
    AddButton(pay, offer, "ButtonSaveMeClick");
    GameObject& key = Element(world, "IconKey", pay, kCentre, {0.0f, 16.0f}, glm::vec2(48.0f));
    AddPicture(key, KeyIcon(), palette::kWhite).raycastTarget = false;
    GameObject& price = Element(world, "TextKey", pay, kCentre, {0.0f, -26.0f}, {100.0f, 34.0f});
    // The price and the number of keys owned start as fixed text and are reachable through the
    // offer's fields. Unlike the dialog below, nothing here reads the hub's count of keys.
    offer.textKey = &AddLabel(price, "1", 28, palette::kWhite);

    // The keys owned, under the ring.
    GameObject& owned = Element(world, "KeysOwned", card, kBottom, {0.0f, 34.0f}, {140.0f, 40.0f});
    AddPicture(owned, sprites.panel, palette::kShade, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& ownedIcon = Element(world, "Icon", owned, kCentre, {-44.0f, 0.0f}, glm::vec2(30.0f));
    AddPicture(ownedIcon, KeyIcon(), palette::kWhite).raycastTarget = false;
    GameObject& ownedText = Element(world, "TotalTextKey", owned, kCentre, {14.0f, 0.0f}, {80.0f, 34.0f});
    offer.totalTextKey = &AddLabel(ownedText, "0", 24, palette::kWhite);

    // The video share: greyed out by the offer, with nothing bound until the social network is in the
    // game; its caption is relabelled with the page's.
    GameObject& share = Element(world, "ButShareVideo", card, kBottom, {0.0f, -34.0f}, kWideButton);
    engine::Picture& shareBack = AddPicture(share, sprites.panel, palette::kSky, engine::PictureType::Sliced);
    // Added by hand and not through AddButton, which would need a target and a method to bind. The
    // back picture must then be set as the target graphic here as well.
    auto& shareButton = share.AddComponent<engine::Button>();
    shareButton.targetGraphic = &shareBack;
    shareButton.interactable = false;
    GameObject& shareText = Element(world, "TextButUpVideo", share, kCentre, {0.0f, 0.0f}, kWideButton);
    offer.textButUpVideo = &AddLabel(shareText, AllLanguages::Text(AllLanguages::menuUpVideo), 22, palette::kWhite);
    // The status component changes the button, its back and its caption as one, so it needs all
    // three. The enabled colour equals the colour the back was made with.
    auto& status = share.AddComponent<ButtonStatus>();
    status.myButton = &shareButton;
    status.myBackground = &shareBack;
    status.myText = offer.textButUpVideo;
    status.enableColorBackground = palette::kSky;
    // The offer and the page both point at the same button and caption. Whatever one of them
    // changes, the other sees, so replacing the object means setting both.
    offer.butShareVideo = &share;
    page.butShareVideo = &share;
    page.textButUpVideo = offer.textButUpVideo;

    // Called last, once the whole card hangs under the root, with the hub's and the page's field
    // for this dialog.
    Finish(root, Modules::mesSaveMeBox, page.mesSaveMeBox);
}

// Not enough keys for the continue: how many are needed and owned; buy them or let the run end.
void BuildNotEnoughKeys(World& world, GameObject& canvas, PageMainGame& page, const MainPageSprites& sprites) {
    // A tap on the dimmed root is bound to nothing in this builder; the two buttons on the card
    // are the answers it sets up.
    GameObject& root = DimmedRoot(world, canvas, "MesNotEnoughKey");
    auto& message = root.AddComponent<MessageBuyKeys>();

    GameObject& card = DialogCard(world, root, {340.0f, 260.0f}, sprites);
    GameObject& need = Element(world, "TextNeedKeys", card, kTop, {0.0f, -50.0f}, {300.0f, 60.0f});
    page.textNeedKeys = &AddLabel(need, AllLanguages::Text(AllLanguages::playKeyNeed), 28, palette::kInk);
    // The sentence differs in length by language, so it wraps in its 300 units and doesn't run off
    // the card.
    page.textNeedKeys->wrap = true;

    GameObject& owned = Element(world, "KeysOwned", card, kCentre, {0.0f, 4.0f}, {150.0f, 44.0f});
    AddPicture(owned, sprites.panel, palette::kShade, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& icon = Element(world, "Icon", owned, kCentre, {-46.0f, 0.0f}, glm::vec2(32.0f));
    AddPicture(icon, KeyIcon(), palette::kWhite).raycastTarget = false;
    GameObject& text = Element(world, "TextTotalKeySave", owned, kCentre, {16.0f, 0.0f}, {84.0f, 36.0f});
    // The count is turned into text once, while building. Keys won or spent later show only if the
    // label is written again through page.textTotalKeySave.
    page.textTotalKeySave = &AddLabel(text, std::to_string(Modules::totalKey), 26, palette::kWhite);

    // Two buttons of 140 at -78 and +78 leave a gap of 16 between them and 22 to each side of the
    // 340 card. The page keeps what PillButton returns as the caption, so that it can be
    // relabelled.
    page.textButApply = &PillButton(world, "ButtonApply", card, kBottom, {-78.0f, 50.0f}, {140.0f, 56.0f},
                                    palette::kGreen, sprites, message, "ButtonApply",
                                    AllLanguages::Text(AllLanguages::menuApply));
    page.textButCancel = &PillButton(world, "ButtonCancel", card, kBottom, {78.0f, 50.0f}, {140.0f, 56.0f},
                                     palette::kRed, sprites, message, "ButtonCancel",
                                     AllLanguages::Text(AllLanguages::menuCancel));

    Finish(root, Modules::mesNotEnoughKey, page.mesNotEnoughKey);
}

// The first game's bonus: its title, what it gives, and the button that takes it.
void BuildBonusFirst(World& world, GameObject& canvas, PageMainGame& page, const MainPageSprites& sprites) {
    GameObject& root = DimmedRoot(world, canvas, "BonusFirstBox");
    auto& message = root.AddComponent<MessageBonusFirst>();

    GameObject& card = DialogCard(world, root, {360.0f, 320.0f}, sprites);
    // The title, the content and the button's caption all go into page fields, as a change of
    // language must reach each of them. The content is wrapped, being the longest text here.
    page.textTitleBonusFirst = &Title(world, card, {0.0f, -44.0f}, AllLanguages::playBonusTitle);
    GameObject& content = Element(world, "TextContentBonusFirst", card, kCentre, {0.0f, 10.0f}, {310.0f, 130.0f});
    engine::Label& text = AddLabel(content, AllLanguages::Text(AllLanguages::playBonusContent), 22, palette::kInk);
    text.wrap = true;
    page.textContentBonusFirst = &text;
    page.textButtonBonusFirst = &PillButton(world, "ButtonCloseBox", card, kBottom, {0.0f, 50.0f}, kWideButton,
                                            palette::kOrange, sprites, message, "ButtonCloseBox",
                                            AllLanguages::Text(AllLanguages::playBonusButton));

    Finish(root, Modules::bonusFirstBox, page.bonusFirstBox);
}

} // namespace

// The three builders don't use each other's results, but all of them add children to the same
// canvas in this order. They read the hub's pictures, texts and key count, so the hub must be
// filled before this runs.
void BuildRunEndDialogs(World& world, GameObject& canvas, PageMainGame& page, const MainPageSprites& sprites) {
    BuildSaveMe(world, canvas, page, sprites);
    BuildNotEnoughKeys(world, canvas, page, sprites);
    BuildBonusFirst(world, canvas, page, sprites);
}

} // namespace tolvane
