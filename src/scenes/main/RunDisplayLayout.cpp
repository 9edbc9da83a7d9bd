/*
 * Builds the object tree seen during a run and hands its parts to the page. One root, inactive at
 * first, holds the score, coins, pause button, target panel, guide and containers; as each part is
 * made, the page field for it is filled, and that is how later code reaches it. The boost button
 * is made apart from that tree, as an inactive template under a parent the caller picks. Its
 * collider, the floor built here and the page's slot height must agree, because physics and not a
 * layout rule stacks the boost buttons.
 */
#include "scenes/main/RunDisplayLayout.h"

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogMotion.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "scenes/main/MainPageSprites.h"
#include "scenes/ui/UiElements.h"
#include "ui/main/ButtonItemBuy.h"
#include "ui/main/ButtonStatus.h"
#include "ui/main/PageMainGame.h"

namespace tolvane {

namespace {

using engine::GameObject;
using engine::World;
using namespace elements;

// The boost buttons stand in a column at the lower right, above the right column of timer panels
// (which rise at most three rows from the bottom). Each takes one slot of the column.
constexpr glm::vec2 kBoostContainer{185.0f, -100.0f};
constexpr float kBoostSize = 96.0f;
// The distance between two stacked buttons comes from the page's own constant, so the collider
// height and the page's idea of where the second button sits change together.
constexpr float kBoostSlot = PageMainGame::kSecondBoostY;
// Resting boxes overlap by the 2-D physics' slop, so the box reaches that much below the button.
constexpr float kRestingOverlap = 0.5f;
// The floor's box is centred on its object, so half of this thickness is taken off the container's
// height when the floor is placed.
constexpr float kFloorThickness = 20.0f;
// Wider than a button's 96 units: a button in the middle of the column has 22 units of floor to
// spare on either side.
constexpr float kFloorWidth = 140.0f;

// Makes the button that is copied for each boost on offer. The object's origin is the bottom of
// its slot, not its middle: the face is raised by half a slot and the collider is shifted up to
// match. Code that places a copy therefore gives the height of its foot.
GameObject& BoostTemplate(World& world, GameObject& parent, const MainPageSprites& sprites) {
    GameObject& button = world.CreateObject("PanelShowBuyItems", &parent);
    // Switched off before the components are added, and left off on return, so a copy has to be
    // activated by whoever makes it.
    button.SetActive(false);
    auto& boost = button.AddComponent<ButtonItemBuy>();
    engine::DialogMotionStyle motion;
    // When the closing motion ends, the method of this name is called on the button. It has to be
    // in the style before the style is passed on in the next call.
    motion.closeEndMessage = ButtonItemBuy::kAddForeDownMethod;
    engine::AddDialogMotion(button, motion);

    const glm::vec2 middle{0.0f, kBoostSlot * 0.5f};
    // All the pictures hang under this one group, apart from the body and collider on the root, so
    // the look can be moved without changing how buttons stack.
    GameObject& face = Group(world, "Face", button, middle);
    GameObject& shadow = Element(world, "Shadow", face, kCentre, {0.0f, -5.0f}, glm::vec2(kBoostSize));
    AddPicture(shadow, sprites.disc, palette::kShade).raycastTarget = false;
    GameObject& disc = Element(world, "Background", face, kCentre, {0.0f, 0.0f}, glm::vec2(kBoostSize));
    AddPicture(disc, sprites.disc, palette::kWhite);
    // The disc takes the tap for the whole button. The shadow, rim, icon and badge pictures have
    // raycastTarget off, so that they don't catch a tap meant for it.
    AddButton(disc, boost, ButtonItemBuy::kClickButtonMethod);
    GameObject& rim = Element(world, "Rim", face, kCentre, {0.0f, 0.0f}, glm::vec2(kBoostSize));
    AddPicture(rim, sprites.ring, palette::kOrange).raycastTarget = false;
    GameObject& icon = Element(world, "Icon", face, kCentre, {0.0f, 4.0f}, glm::vec2(64.0f));
    AddPicture(icon, Modules::iconHeadStart, palette::kWhite).raycastTarget = false;
    GameObject& badge = Element(world, "Badge", face, kCentre, {32.0f, -32.0f}, glm::vec2(38.0f));
    AddPicture(badge, sprites.disc, palette::kRed).raycastTarget = false;
    GameObject& number = Element(world, "Number", badge, kCentre, {0.0f, 0.0f}, glm::vec2(38.0f));
    AddLabel(number, "0", 22, palette::kWhite);

    // A dynamic body lets the button drop onto the floor or onto the button below, and sink when
    // that one goes. Rotation is frozen so that a contact off the middle can't tip it over.
    auto& body = button.AddComponent<engine::Rigidbody2D>();
    body.setBodyType(engine::BodyType2D::Dynamic);
    body.setFreezeRotation(true);
    auto& box = button.AddComponent<engine::BoxCollider2D>();
    // The size and offset together put the box from 0.5 below the origin up to exactly one slot
    // above it: the middle (slot - 0.5) / 2 minus half the height (slot + 0.5) / 2 is -0.5, and
    // plus it is the slot. Once two resting boxes overlap by 0.5, the origins are a whole slot
    // apart. Change one of the two lines alone and the column drifts off the slots.
    box.setSize({kBoostSize, kBoostSlot + kRestingOverlap});
    box.setOffset({0.0f, (kBoostSlot - kRestingOverlap) * 0.5f});
    return button;
}

} // namespace

// Fills the page's fields as it goes and returns the root, which is also page.containUIPlay. The
// page must outlive the buttons bound to it here. Sprites are read from the hub during the build,
// so the hub's pictures have to be loaded before the call.
GameObject& BuildRunDisplay(World& world, GameObject& canvas, PageMainGame& page,
                            const MainPageSprites& sprites, GameObject& templateParent) {
    GameObject& play = Group(world, "ContainUIPlay", canvas, {0.0f, 0.0f}, false);
    page.containUIPlay = &play;

    // Score top right, coins under it, the multiplier beside the score.
    GameObject& scorePill = Element(world, "PanelScore", play, kTopRight, {-110.0f, -36.0f}, {200.0f, 52.0f});
    // With positions taken as centres, the score and coin pills both end 10 units from the right
    // edge (-110 + 100 and -80 + 70), and the multiplier's disc ends at -210, just where the score
    // pill begins. A change of width needs a matching change of position.
    AddPicture(scorePill, sprites.panel, palette::kShade, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& score = Element(world, "TextScorePlay", scorePill, kCentre, {0.0f, 0.0f}, {184.0f, 48.0f});
    page.textScorePlay = &AddLabel(score, "0000000", 34, palette::kWhite);
    // Aligned right, so the last digit stays in place while the number grows to the left.
    page.textScorePlay->alignment = engine::TextAlignment::MiddleRight;
    GameObject& multiplier =
        Element(world, "BadgeXPoint", play, kTopRight, {-236.0f, -36.0f}, glm::vec2(52.0f));
    AddPicture(multiplier, sprites.disc, palette::kOrange).raycastTarget = false;
    GameObject& xpoint =
        Element(world, "TextXPointPlay", multiplier, kCentre, {0.0f, 0.0f}, glm::vec2(52.0f));
    page.textXPointPlay = &AddLabel(xpoint, "x1", 24, palette::kWhite);
    GameObject& coinPill = Element(world, "PanelCoin", play, kTopRight, {-80.0f, -92.0f}, {140.0f, 44.0f});
    AddPicture(coinPill, sprites.panel, palette::kShade, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& coinIcon = Element(world, "Icon", coinPill, kCentre, {-50.0f, 0.0f}, glm::vec2(38.0f));
    // The first bonus picture is the coin. The list may be empty, and then an empty sprite is used
    // instead of reading past its end.
    AddPicture(coinIcon, Modules::listIconBonus.empty() ? engine::Sprite{} : Modules::listIconBonus[0],
               palette::kWhite)
        .raycastTarget = false;
    GameObject& coins = Element(world, "TextCoinPlay", coinPill, kCentre, {14.0f, 0.0f}, {100.0f, 40.0f});
    page.textCoinPlay = &AddLabel(coins, "0", 26, palette::kGold);
    page.textCoinPlay->alignment = engine::TextAlignment::MiddleRight;

    // The pause button top left.
    GameObject& pause = Element(world, "ButtonPause", play, kTopLeft, {44.0f, -44.0f}, glm::vec2(60.0f));
    engine::Picture& pauseDisc = AddPicture(pause, sprites.disc, palette::kSky);
    // The click is bound by the method's name as text, so the compiler won't notice if the page's
    // method is renamed.
    AddButton(pause, page, "ButtonPauseGameClick");
    GameObject& pauseGlyph = Element(world, "Icon", pause, kCentre, {0.0f, 0.0f}, glm::vec2(36.0f));
    engine::Picture& pauseIcon = AddPicture(pauseGlyph, sprites.pause, palette::kWhite);
    pauseIcon.raycastTarget = false;
    // The status component gets the very disc and icon made above, and its enabled colour is the
    // one the disc starts with, so enabling the button brings back the same look. Change both
    // colours together.
    auto& pauseStatus = pause.AddComponent<ButtonStatus>();
    pauseStatus.myBackground = &pauseDisc;
    pauseStatus.myIcon = &pauseIcon;
    pauseStatus.enableColorBackground = palette::kSky;
    page.buttonPause = &pause;

    // The next score to beat under it: the opponent's picture and name, and the points still needed.
    GameObject& target =
        Element(world, "PanelHighScoreNow", play, kTopLeft, {110.0f, -118.0f}, {190.0f, 64.0f});
    target.SetActive(false);
    AddPicture(target, sprites.panel, palette::kShade, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& avatar = Element(world, "Avatar", target, kCentre, {-66.0f, 0.0f}, glm::vec2(50.0f));
    AddPicture(avatar, Modules::iconAvatarNull, palette::kWhite).raycastTarget = false;
    // The two lines are 26 high and sit at +13 and -13, so they meet at the panel's middle. Mind
    // the names: page.textHighScore is the lower line, on the object TextScoreNeed, while the
    // label on the object TextHighScore is not kept in a page field here.
    GameObject& name = Element(world, "TextHighScore", target, kCentre, {26.0f, 13.0f}, {128.0f, 26.0f});
    AddLabel(name, {}, 18, palette::kWhite).alignment = engine::TextAlignment::MiddleLeft;
    GameObject& need = Element(world, "TextScoreNeed", target, kCentre, {26.0f, -13.0f}, {128.0f, 26.0f});
    page.textHighScore = &AddLabel(need, {}, 20, palette::kGold);
    page.textHighScore->alignment = engine::TextAlignment::MiddleLeft;
    page.panelHighScoreNow = &target;
    page.panelViewEnemy = &Group(world, "PanelViewEnemy", play, {0.0f, 0.0f}, false);

    // The first-run guide in the middle: its line, the arrow of the swipe and the head start's icon.
    GameObject& guide = Element(world, "PanelGameGuide", play, kCentre, {0.0f, 60.0f}, {400.0f, 180.0f});
    guide.SetActive(false);
    AddPicture(guide, sprites.panel, palette::kShade, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& guideText = Element(world, "TextGuide", guide, kCentre, {0.0f, 40.0f}, {380.0f, 90.0f});
    engine::Label& guideLabel = AddLabel(guideText, {}, 30, palette::kWhite);
    // The guide's lines differ in length by language, so the text wraps within its 380 units.
    guideLabel.wrap = true;
    guideLabel.raycastTarget = false;
    // The arrow points left at rest; the guide turns it for the other swipes.
    GameObject& arrow = Element(world, "ArrowGuide", guide, kCentre, {0.0f, -40.0f}, glm::vec2(72.0f));
    AddPicture(arrow, sprites.arrow, palette::kGold).raycastTarget = false;
    // The icon takes the same place and size as the arrow, so only one of the two should be on at
    // a time. The arrow is the one that starts switched on.
    GameObject& guideIcon = Element(world, "IconItemBuy", guide, kCentre, {0.0f, -40.0f}, glm::vec2(72.0f));
    AddPicture(guideIcon, Modules::iconHeadStart, palette::kWhite).raycastTarget = false;
    guideIcon.SetActive(false);
    page.panelGameGuide = &guide;

    // The plus label's template, and the place its copies show.
    GameObject& plus = Element(world, "PanelEffectAddPoint", play, kCentre, {0.0f, 0.0f}, {120.0f, 40.0f});
    plus.SetActive(false);
    GameObject& plusText = Element(world, "TextXPoint", plus, kCentre, {0.0f, 0.0f}, {120.0f, 40.0f});
    AddLabel(plusText, "+1", 30, palette::kGold);
    page.panelEffectAddPoint = &plus;
    page.containEffectAddPoint = &Group(world, "ContainEffectAddPoint", play);

    // The power-up timer panels' container (the timer panels place it and lay its floor) and the boost
    // buttons' column with its own floor, beside it so the run reset's emptying keeps the floor.
    page.containMesItems = &Group(world, "ContainMesItems", play);
    GameObject& boosts = Group(world, "ContainButtonBuy", play, kBoostContainer);
    page.containButtonBuy = &boosts;
    // The floor's centre lies 10 units under the container's origin, at -110, which puts its top
    // at -100, level with that origin. The lowest button thus rests at height 0 in the container.
    // The floor gets a collider but no body, so nothing here makes it fall.
    GameObject& floor =
        Group(world, "BoostFloor", play, kBoostContainer - glm::vec2(0.0f, kFloorThickness * 0.5f));
    floor.AddComponent<engine::BoxCollider2D>().setSize({kFloorWidth, kFloorThickness});
    // Kept outside the run display's tree, so hiding the display or emptying its containers leaves
    // the template in place for further copies.
    page.panelShowBuyItems = &BoostTemplate(world, templateParent, sprites);

    // Panels the run behaviours show.
    page.panelMissions = &Group(world, "PanelMissions", play, {0.0f, 0.0f}, false);
    page.panelChallenge = &Group(world, "PanelChallenge", play, {0.0f, 0.0f}, false);
    page.panelCrackGlass = &Group(world, "PanelCrackGlass", play, {0.0f, 0.0f}, false);
    page.panelBGEffectBonus = &Group(world, "PanelBGEffectBonus", play, {0.0f, 0.0f}, false);
    page.panelTextEffectBonus = &Group(world, "PanelTextEffectBonus", play, {0.0f, 0.0f}, false);
    page.panelBonus = &Group(world, "PanelBonus", play, {0.0f, 0.0f}, false);
    return play;
}

} // namespace tolvane
