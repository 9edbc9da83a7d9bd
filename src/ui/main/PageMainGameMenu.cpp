// The main page's menu: the page's start, the way back to the menu, the tap to play and the menu's buttons.
#include "core/DialogTriggers.h"
#include "core/Modules.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/particles/PlayEffect.h"
#include "platform/ui/Label.h"
#include "run/boards/SkisController.h"
#include "run/camera/CameraController.h"
#include "run/hero/HeroController.h"
#include "run/pursuer/EnemyController.h"
#include "track/look/ChangeHeightFog.h"
#include "track/streaming/TerrainController.h"
#include "ui/dialogs/MessagePauseGame.h"
#include "ui/dialogs/MessageRate.h"
#include "ui/dialogs/MessageSetting.h"
#include "ui/main/PageMainGame.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// Find looks for this name below the main container and OpenPage below the container of another
// page, so renaming the object in a scene cuts off both routes.
constexpr std::string_view kPageCamera = "MainCamera";

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Asks for the state in the whole hierarchy: an object that is switched on below a hidden parent
// does not count as shown, and neither does an empty handle.
bool Shown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o != nullptr && o->activeInHierarchy();
}

// Copies a page reference into the hub when the scene set it; an empty one leaves the hub's as it is.
template <class T> void Share(engine::Handle<T>& hub, const engine::Handle<T>& page) {
    if (page) hub = page;
}

// The continue's ring and the board's splinters play at the hero's feet: they ride on the hero of the
// run, and are taken off before that hero goes.
void CarryEffects(engine::GameObject* carrier) {
    for (const auto* effect : {&Modules::parReborn, &Modules::parSkisCollider}) {
        engine::GameObject* object = effect->get();
        if (object == nullptr) continue;
        // The local position is zeroed after the change of parent, so the effect ends up at the
        // new carrier's origin wherever it was before.
        object->SetParent(carrier, false);
        object->transform().setLocalPosition(glm::vec3(0.0f));
    }
}

// The first character of the list, for a saved code the catalogue does not know.
engine::GameObject* FirstHero(const std::vector<engine::Handle<engine::GameObject>>& list) {
    for (const auto& entry : list)
        if (entry && entry->GetComponent<HeroController>() != nullptr) return entry.get();
    return nullptr;
}

// The flag decides which component carries the id: HeroController for characters, SkisController
// for boards. Empty entries and objects without that component are skipped, the first of several
// equal ids wins, and null means that none matched.
engine::GameObject* FirstWithId(const std::vector<engine::Handle<engine::GameObject>>& list,
                                const std::string& id, bool hero) {
    for (const auto& entry : list) {
        engine::GameObject* object = entry.get();
        if (object == nullptr) continue;
        if (hero) {
            if (const auto* c = object->GetComponent<HeroController>(); c != nullptr && c->idHero == id)
                return object;
        } else if (const auto* c = object->GetComponent<SkisController>(); c != nullptr && c->idSkis == id) {
            return object;
        }
    }
    return nullptr;
}

} // namespace

// Goes from the main container in the hub to its camera child and that child's component. The
// result is null when any of the three is absent, so callers have to test it.
PageMainGame* PageMainGame::Find() {
    const engine::GameObject* main = Modules::containMainGame.get();
    engine::GameObject* cameraObject =
        main != nullptr ? Modules::FindChildByName(*main, kPageCamera) : nullptr;
    return cameraObject != nullptr ? cameraObject->GetComponent<PageMainGame>() : nullptr;
}

// Keeps the texts already written and compares whole strings, so the same message about two
// different dialogs is logged once for each.
void PageMainGame::LogOnce(std::string_view what) {
    if (std::find(logged_.begin(), logged_.end(), what) != logged_.end()) return;
    logged_.emplace_back(what);
    engine::Log::Info(std::string(what));
}

void PageMainGame::PlayButtonSound() const {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

// Looked up anew on each call and null when the page object has no animator, so the callers test
// the result.
engine::Animator* PageMainGame::PageAnimator() {
    return gameObject().GetComponent<engine::Animator>();
}

// Later steps such as CreateCharacters and OpenPage read these handles from the hub, not from the
// page. A new shared reference therefore needs its own line here, and the hub must be filled
// before those steps run.
void PageMainGame::ShareReferences() {
    Share(Modules::containMainGame, containMainGame);
    Share(Modules::containHeroConstruct, containHeroConstruct);
    Share(Modules::containAchievement, containAchievement);
    Share(Modules::containShopItem, containShopItem);
    Share(Modules::containHighScore, containHighScore);
    Share(Modules::containOpenBox, containOpenBox);
    Share(Modules::textCoinPlay, textCoinPlay);
    Share(Modules::textScorePlay, textScorePlay);
    Share(Modules::textXPointPlay, textXPointPlay);
    Share(Modules::textHighScore, textHighScore);
    Share(Modules::containMesItems, containMesItems);
    Share(Modules::containButtonBuy, containButtonBuy);
    Share(Modules::containEffectAddPoint, containEffectAddPoint);
    Share(Modules::panelShowEatItemsLeft, panelShowEatItemsLeft);
    Share(Modules::panelShowEatItemsRight, panelShowEatItemsRight);
    Share(Modules::panelEffectAddPoint, panelEffectAddPoint);
    Share(Modules::panelHighScoreNow, panelHighScoreNow);
    Share(Modules::panelViewEnemy, panelViewEnemy);
    Share(Modules::panelGameGuide, panelGameGuide);
    Share(Modules::panelMissions, panelMissions);
    Share(Modules::panelChallenge, panelChallenge);
    Share(Modules::panelBonus, panelBonus);
    Share(Modules::panelCrackGlass, panelCrackGlass);
    Share(Modules::panelFakeCity, panelFakeCity);
    Share(Modules::panelBGEffectBonus, panelBGEffectBonus);
    Share(Modules::panelTextEffectBonus, panelTextEffectBonus);
    Share(Modules::panelTextEffectWinLose, panelTextEffectWinLose);
    Share(Modules::parSpeedFly, parSpeedFly);
    Share(Modules::parReborn, parReborn);
    Share(Modules::parSkisCollider, parSkisCollider);
    Share(Modules::mesSaveMeBox, mesSaveMeBox);
    Share(Modules::mesNotEnoughKey, mesNotEnoughKey);
    Share(Modules::itemShoeLeft, itemShoeLeft);
    Share(Modules::itemShoeRight, itemShoeRight);
    Share(Modules::itemMagnet, itemMagnet);
    Share(Modules::itemRocket, itemRocket);
    Share(Modules::itemCable, itemCable);
    Share(Modules::bonusFirstBox, bonusFirstBox);
    Share(Modules::resultOnlineBox, resultOnlineBox);
    Share(Modules::parentResultOnline, parentResultOnline);
}

// The counter check is set to repeat for the page's whole life, not once per menu.
// EffectAddSkisKeys itself decides by the game's status whether there is anything to do.
void PageMainGame::Start() {
    UpdateValueSensitivity();
    InvokeRepeating(kEffectAddSkisKeysMethod, kCountersRepeatSeconds, kCountersRepeatSeconds);
    ResetGame();
}

// Brings the page back to a fresh menu, at the start and again after a run. The order matters
// towards the end: the run values and track are reset before the characters are made, and the
// automatic start is looked at last.
void PageMainGame::ResetGame() {
    mesAniStart = false;
    // Delayed calls left from before the reset would otherwise fire into the new menu.
    for (const std::string_view pending :
         {kShowRateBoxMethod, kCheckAvatarEnemyMethod, kAudoHideChallengeMethod})
        CancelInvoke(pending);

    // 1. The advert, the flight's speed lines and the share-video button.
    LogOnce("the full-screen advert is preloaded once the adverts are in the game");
    if (Modules::parSpeedFly) engine::StopEffect(*Modules::parSpeedFly);
    LogOnce("the share-video button's state comes with the social network");
    // 2. The menu instead of the in-run display.
    Show(rateBox, false);
    Show(containUIMenu, true);
    Show(containUIPlay, false);
    // Undoes the slide of UpdateMenuTransition. Until that method has recorded a rest position it
    // has not moved the menu either, so there is nothing to restore.
    if (engine::GameObject* menu = containUIMenu.get(); menu != nullptr && menuRestKnown_)
        menu->transform().setLocalPosition(menuRestPosition_);
    LogOnce("the advert banner is hidden once the adverts are in the game");
    // 3. Set by count: GCC 12 at -O3 misreads the copy of a one-letter literal here as overlapping.
    if (Modules::textCoinPlay) Modules::textCoinPlay->text.assign(1, '0');
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, gameObjectHandle());
    // 4. The page's own transition back to the menu.
    if (engine::Animator* animator = PageAnimator()) {
        animator->SetTrigger(kTriggerReset);
        animator->setEnabled(true);
    }
    // 5. Back on the main page: the other pages are put away.
    Show(Modules::containMainGame, true);
    for (const auto* page : {&Modules::containHeroConstruct, &Modules::containAchievement,
                             &Modules::containShopItem, &Modules::containHighScore, &Modules::containOpenBox})
        Show(*page, false);
    // 6.
    LogOnce("the mission and challenge dialogs are refreshed once missions are in the game");
    // 7.
    if (textTotalSkis) textTotalSkis->text = std::to_string(Modules::totalSkis);
    if (textTotalKeys) textTotalKeys->text = std::to_string(Modules::totalKey);
    if (textTotalCoins) textTotalCoins->text = std::to_string(Modules::totalCoin);
    // 8. The run values, the track, the camera and the fog.
    Modules::ResetGame();
    // The track comes before CreateCharacters, which attaches the police car to the first piece in
    // the list of shown terrain.
    if (terrain) terrain->ResetTerrain();
    if (camera) camera->CallStart();
    ChangeHeightFog::Switch(world(), false);
    // 9.
    CreateCharacters();
    // Comes last because it may go straight on to ClickPlayGame, which should find the track and
    // the characters in place.
    CheckTapNow();
}

// Replaces the runner, the police car and the left chaser with new copies, so it can be repeated
// for each menu. All of them are placed relative to the terrain height h. A missing template skips
// only its own part: without a character, the car and the chaser are still made.
void PageMainGame::CreateCharacters() {
    const float h = Modules::pointHeroTerrain;
    if (parentCam) parentCam->transform().setPosition({0.0f, h, 0.0f});

    engine::GameObject* container = Modules::containMainGame.get();
    // The effects move to the container before the old runner is destroyed, since as its children
    // they would go with it. If no new runner can be made, they stay on the container.
    CarryEffects(container);
    if (engine::GameObject* old = Modules::mainCharacter.get(); old != nullptr && !old->destroyRequested()) {
        // Only the runner this page made goes; a display model from a catalogue is not the page's.
        if (old->parentObject() == container) world().Destroy(*old);
    }
    // Cleared even when the old object was not destroyed, so the hub does not keep pointing at a
    // previous character if none can be made below.
    Modules::mainCharacter.reset();
    HeroController* hero = nullptr;
    // The saved code is tried first, then the first entry with a HeroController, with a warning.
    // If the list has neither, the result is null and the runner is left out.
    engine::GameObject* original = FirstWithId(Modules::listHeroUse, Modules::codeHeroUse, true);
    if (original == nullptr && (original = FirstHero(Modules::listHeroUse)) != nullptr)
        engine::Log::Warning(
            fmt::format("no character with the code {}: the first one runs", Modules::codeHeroUse));
    if (original != nullptr) {
        engine::GameObject& runner = world().Instantiate(*original, container);
        runner.transform().setPosition({0.0f, h + kHeroAboveGround, 0.0f});
        runner.SetActive(true);
        Modules::mainCharacter = runner.handle();
        CarryEffects(&runner);
        hero = runner.GetComponent<HeroController>();
        if (hero != nullptr) hero->CallAniMenu(hero->aniActionMenu, 1.0f, true);
    }
    if (hero != nullptr) {
        // Unlike the character, the board has no fallback to the first entry: an unknown code
        // leaves mySkis as the new runner already had it.
        if (engine::GameObject* board = FirstWithId(Modules::listSkisUse, Modules::codeSkisUse, false))
            hero->mySkis = board;
    }

    // A delayed call still waiting from the last run is dropped before the car is replaced, so
    // that it cannot act on the new one.
    CancelInvoke(kHideCarPoliceMethod);
    if (policeCar) {
        if (carPolice) world().Destroy(*carPolice);
        // With no track, or no piece shown yet, the car gets no parent. Its position is set in
        // world space afterwards, so it stands in the same place either way.
        engine::GameObject* firstPiece =
            terrain && !terrain->listShowTerrain.empty() ? terrain->listShowTerrain.front().get() : nullptr;
        engine::GameObject& car = world().Instantiate(*policeCar, firstPiece);
        car.transform().setPosition(pointPoliceCar + glm::vec3(0.0f, h, 0.0f));
        car.SetActive(true);
        carPolice = car.handle();
    }

    // Checks the runner's own field rather than the search result, so a board that came with the
    // character is put on as well.
    if (hero != nullptr && hero->mySkis)
        Modules::SetModelUseItem(hero->transform(), hero->codeBody, hero->mySkis.get(), kSkisSlot, true);

    // The old chaser goes and its handle is emptied even when there is no template for a new one.
    if (createEnemyLeft) world().Destroy(*createEnemyLeft);
    createEnemyLeft.reset();
    if (enemyLeft) {
        engine::GameObject& chaser = world().Instantiate(*enemyLeft, container);
        chaser.transform().setPosition(pointStartEnemyLeft + glm::vec3(0.0f, h, 0.0f));
        // The quaternion takes w first, so these values mean no rotation: the chaser starts
        // unturned whatever its template holds.
        chaser.transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        chaser.SetActive(true);
        createEnemyLeft = chaser.handle();
        if (auto* controller = chaser.GetComponent<EnemyController>())
            controller->CallAniMenu(controller->aniIdleStart, 1.0f);
    }
}

// An automatic start takes precedence over the rate dialog, which is not even scheduled then.
// Otherwise the dialog needs at least kRateAfterLaunches uses and a clickRate of zero, and follows
// after kRateDelaySeconds.
void PageMainGame::CheckTapNow() {
    if (Modules::autoTapPlay) {
        // A Play button on another page asked for a run at once; it has played its own sound.
        Modules::autoTapPlay = false;
        // The request was cleared just before this call, so one press of Play cannot start another
        // run at the next reset.
        ClickPlayGame(false);
    } else if (Modules::totalUseGame >= kRateAfterLaunches && Modules::clickRate == 0) {
        Invoke(kShowRateBoxMethod, kRateDelaySeconds);
    }
}

// With an animator, this method only plays the sounds and sets the play trigger, and the
// transition comes before the run. Without one, StartMainGame is called directly. The flag
// silences the tap sound alone; the start sound plays in both cases.
void PageMainGame::ClickPlayGame(bool playAudio) {
    // One start per menu: a second tap during the transition starts nothing more.
    if (Modules::statusGame != StatusGame::menu) return;
    // The status is not changed here when an animator runs the transition, so the animator's state
    // is what turns a second tap away. Without an animator, the status check above stands alone.
    if (engine::Animator* animator = PageAnimator(); animator != nullptr && !animator->IsInState(kStateMenu))
        return;
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
    Modules::PlayAudioClipFree(Modules::audioPoStart, false);
    // The menu status can still hold while the transition runs, so a waiting rate dialog is
    // cancelled here instead of being left to its own checks.
    CancelInvoke(kShowRateBoxMethod);
    if (engine::Animator* animator = PageAnimator()) {
        animator->SetTrigger(kTriggerPlay);
    } else {
        engine::Log::Warning("the main page has no animator: the run starts without its transition");
        StartMainGame();
    }
    Show(rateBox, false);
}

// Has to be called repeatedly to move the menu, as each call sets the position for the current
// moment only. The offset is measured from the rest position and not added to the last one, so
// uneven calls build up no error.
void PageMainGame::UpdateMenuTransition() {
    engine::GameObject* menu = containUIMenu.get();
    if (menu == nullptr) return;
    // Recorded once, before the first slide. Taking it again during the transition would make a
    // shifted position the rest position, and ResetGame would put the menu back there.
    if (!menuRestKnown_) {
        menuRestPosition_ = menu->transform().localPosition();
        menuRestKnown_ = true;
    }
    const engine::Animator* animator = PageAnimator();
    if (animator == nullptr || !animator->IsInState(kStatePlay)) return;
    // The menu slides down off the screen, quicker towards the end.
    const float t = std::clamp(animator->normalizedTime(), 0.0f, 1.0f);
    menu->transform().setLocalPosition(menuRestPosition_ -
                                       glm::vec3(0.0f, Modules::KTCScenes.y * t * t, 0.0f));
}

// Runs after a delay, so the conditions are checked when it fires: the player may have opened
// another page or a dialog by then. If one fails, the call simply ends and sets no new delay.
void PageMainGame::ShowRateBox() {
    if (Modules::statusGame != StatusGame::menu || !Shown(Modules::containMainGame) ||
        !Shown(containUIMenu) || !CheckNoMessageShow())
        return;
    PlayButtonSound();
    OpenDialog(rateBox, MessageRate::kStartShowMessageMethod, "rate dialog");
}

// For dialogs that must fill themselves before they open; OpenOr serves those that need no such
// call. Only a missing object stops the opening, while a missing fill method is just logged. The
// dialog's name is part of the text, so each dialog gets its own log entry.
void PageMainGame::OpenDialog(engine::Handle<engine::GameObject>& box, std::string_view show,
                              std::string_view what) {
    engine::GameObject* dialogObject = box.get();
    if (dialogObject == nullptr) {
        LogOnce(fmt::format("the scene has no {}", what));
        return;
    }
    // Shown first: a call by name reaches only a shown object. The dialog fills itself, then opens.
    dialogObject->SetActive(true);
    if (!dialogObject->SendMessage(show))
        LogOnce(fmt::format("the {} has nothing to fill it: it opens as it is", what));
    dialog::Fire(dialogObject, dialog::kTriggerOpen);
}

// --- menu buttons ------------------------------------------------------------------------------------

namespace {
// Opens a dialog when the scene has it, else says which one would have opened.
void OpenOr(engine::Handle<engine::GameObject>& box, PageMainGame& page, std::string_view missing,
            void (PageMainGame::*log)(std::string_view)) {
    // The member pointer lets this free function report through the page's own list of logged
    // texts, so repeated clicks add no further entries.
    if (box)
        dialog::Open(box.get());
    else
        (page.*log)(missing);
}
} // namespace

void PageMainGame::ButtonPauseGameClick() {
    PlayButtonSound();
    // Checked after the sound, so the button still answers audibly while startViewOnline keeps the
    // dialog closed.
    if (Modules::startViewOnline) return;
    OpenDialog(mesPauseGame, MessagePauseGame::kShowMessageBoxMethod, "pause dialog");
}

void PageMainGame::ButtonSettingClick() {
    PlayButtonSound();
    OpenDialog(mesSetting, MessageSetting::kStartShowMessageMethod, "settings dialog");
}

namespace {
// Hides the main page, shows the other one and starts it through its camera child. With an empty
// handle, the main page is hidden and shown again within the same call, so the player stays where
// they were.
void OpenPage(const engine::Handle<engine::GameObject>& page, std::string_view name) {
    Show(Modules::containMainGame, false);
    if (engine::GameObject* container = page.get()) {
        // Shown before the camera gets its message, because a call by name does not reach a hidden
        // object.
        container->SetActive(true);
        if (engine::GameObject* camera = container->FindDescendant(kPageCamera)) {
            camera->SendMessage("CallStart");
            return;
        }
    }
    engine::Log::Info(fmt::format("the {} page would open here", name));
    Show(Modules::containMainGame, true);
}
} // namespace

// Passes the handle on unchecked, so OpenPage deals with an empty one and logs it on each click,
// unlike the characters and shop buttons.
void PageMainGame::ButtonRankingClick() {
    PlayButtonSound();
    OpenPage(Modules::containAchievement, "results");
}

// The handle is tested before OpenPage is called, so without a characters page the main page is
// not touched and the note is logged only once.
void PageMainGame::ButtonHeroClick() {
    PlayButtonSound();
    if (!Modules::containHeroConstruct)
        LogOnce("the characters page comes with the wardrobe");
    else
        OpenPage(Modules::containHeroConstruct, "characters");
}

void PageMainGame::ButtonShopClick() {
    PlayButtonSound();
    if (!Modules::containShopItem)
        LogOnce("the shop page comes with the shop");
    else
        OpenPage(Modules::containShopItem, "shop");
}

void PageMainGame::ButtonOnlineClick() {
    PlayButtonSound();
}

// The dialog is opened directly, without a call that fills it first, as for the key, missions and
// challenge buttons below.
void PageMainGame::ButtonSkisMenuClick() {
    PlayButtonSound();
    OpenOr(getSkisBox, *this, "the free-hoverboard dialog comes with the timed rewards' dialogs",
           &PageMainGame::LogOnce);
}

void PageMainGame::ButtonKeyMenuClick() {
    PlayButtonSound();
    OpenOr(getKeysBox, *this, "the free-key dialog comes with the timed rewards' dialogs",
           &PageMainGame::LogOnce);
}

void PageMainGame::ButtonMissionsClick() {
    PlayButtonSound();
    OpenOr(missionsBox, *this, "the missions dialog comes with missions and challenges",
           &PageMainGame::LogOnce);
}

void PageMainGame::ButtonChallengeClick() {
    PlayButtonSound();
    OpenOr(challengeBox, *this, "the challenge dialog comes with missions and challenges",
           &PageMainGame::LogOnce);
}

// Opens the same dialog as ShowRateBox but skips its checks on the status, the visible page and
// other messages, because here the player asked for it.
void PageMainGame::ButtonRateClick() {
    PlayButtonSound();
    OpenDialog(rateBox, MessageRate::kStartShowMessageMethod, "rate dialog");
}

void PageMainGame::ButtonShareFacebook() {
    PlayButtonSound();
    OpenOr(shareFBBox, *this, "the share dialog comes with the social network", &PageMainGame::LogOnce);
}

// Like the share button, it plays its sound before the handle is looked at, so a click is heard
// even when the scene has no such dialog.
void PageMainGame::ButtonInviteFacebook() {
    PlayButtonSound();
    OpenOr(inviteFBBox, *this, "the invitation dialog comes with the social network", &PageMainGame::LogOnce);
}
