// The hero's timed power-ups: the power shoes, the magnet, the multiplier and the hoverboard; the
// closing of their timer panels; and the clean-up of a continue.
#include "run/hero/HeroController.h"

#include <fmt/format.h>

#include <string_view>

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "run/powerups/PanelShowUseItem.h"
#include "run/powerups/WornNames.h"

namespace {

// Switches power-ups on and off through flags and counters in Modules, which RunFunctionItem sets
// on a pick-up. An ending clears its flag and takes the worn model off; the multiplier wears none
// and has its added part subtracted instead. The hoverboard comes out of the stock: UseSkis checks
// the game state, moves the guide on, then opens the timer panel, spends one board and puts the
// model on. SetAniAddBonus closes the panels, calls the endings itself and starts the bonus run.
constexpr int kGuideStepBoard = 4;     // the guide asks for a board at this step
constexpr int kGuideStepBoardDone = 5; // and goes on from this one
constexpr std::size_t kBoardIcon = 0;  // listIconItem: the hoverboard's icon

void ShowMultiplier() {
    if (Modules::textXPointPlay) Modules::textXPointPlay->text = fmt::format("x{}", Modules::xPointPlayer);
}

// The multiplier loses the part its power-up added.
void TakeBackMultiplier() {
    // Subtracts the amount stored at the pick-up instead of halving, so points gained meanwhile
    // stay. At x3 the pick-up stores 3 and makes x6; a bought booster makes x7; the ending leaves
    // x4.
    Modules::xPointPlayer -= Modules::numberXpoint;
    ShowMultiplier();
}

// Without the panel, its TextGuide child or a label on it, the text is dropped and the guide's
// step still counts.
void SetGuideText(const AllLanguages::Table& text) {
    engine::GameObject* panel = Modules::panelGameGuide.get();
    if (panel == nullptr) return;
    if (engine::GameObject* textObject = panel->FindChild("TextGuide"))
        if (auto* label = textObject->GetComponent<engine::Label>()) label->text = AllLanguages::Text(text);
}

} // namespace

// --- panels -----------------------------------------------------------------------------------------------

void HeroController::RemoveProgress(TypeItems codeItem) {
    for (PanelShowUseItem* panel : PanelShowUseItem::Panels())
        if (panel->codeItemNow == codeItem) panel->RemovePanel(true);
}

// True as long as a jetpack or hoverbike timer panel is listed. A trampoline opens no panel, so
// its flight alone gives false.
bool HeroController::HoldFlightAtApex() const {
    for (const PanelShowUseItem* panel : PanelShowUseItem::Panels())
        if (panel->codeItemNow == TypeItems::jetpack || panel->codeItemNow == TypeItems::hoverbike) return true;
    return false;
}

// --- endings of the timed power-ups ------------------------------------------------------------------------

void HeroController::RemovePowerItem() {
    // RunFunctionItem puts the shoes on only while this flag is false, so clearing it lets the
    // next pair be worn.
    Modules::usePower = false;
    Modules::RemoveModelUseItem(transform(), worn::kShoeLeft);
    Modules::RemoveModelUseItem(transform(), worn::kShoeRight);
}

void HeroController::RemoveMagnetItem(bool setAni) {
    Modules::useMagnet = false;
    Modules::RemoveModelUseItem(transform(), worn::kMagnet);
    if (setAni) SetAniRemoveMagnet();
}

void HeroController::RemoveXPointItem() {
    // The flag guards the subtraction: a second call finds it false and leaves the multiplier
    // alone.
    if (Modules::useXPoint) TakeBackMultiplier();
    Modules::useXPoint = false;
}

void HeroController::RemoveSkisItem(bool setAni) {
    Modules::useSkis = false;
    Modules::RemoveModelUseItem(transform(), worn::kSkis);
    if (setAni) SetAniRemoveSkis();
}

void HeroController::ResetItemUse() {
    // The models come off the main character when one is set, otherwise off this object.
    engine::GameObject* heroObject = Modules::mainCharacter ? Modules::mainCharacter.get() : &gameObject();
    for (std::string_view name : {worn::kSkis, worn::kShoeLeft, worn::kShoeRight, worn::kMagnet, worn::kRocket,
                                  worn::kParasol, worn::kCable})
        Modules::RemoveModelUseItem(heroObject->transform(), name);
    if (Modules::useXPoint) TakeBackMultiplier();
}

// --- the hoverboard ---------------------------------------------------------------------------------------

void HeroController::UseSkis() {
    if (Modules::statusGame != StatusGame::play || Modules::useBonus || !CheckAniAllowSkis() || Modules::totalSkis < 1)
        return;
    if (Modules::gameGuide == "YES") {
        if (Modules::stepGuide == kGuideStepBoard) {
            Modules::stepGuide = kGuideStepBoardDone;
            // With no head start in stock the guide has nothing left to show: it is saved as
            // finished at once, while the panel keeps its last text until the delayed call.
            if (Modules::totalHeadStart < 1) {
                SetGuideText(AllLanguages::playBeginMove);
                Modules::gameGuide = "NO";
                Modules::SaveGameGuide();
                Invoke(kRemoveGuideMethod, kRemoveGuideSeconds);
            } else {
                // The guide goes on with the head-start button.
                Modules::SetAllowHoverbike(true);
                SetGuideText(AllLanguages::playUseHoverbike);
                if (Modules::panelGameGuide)
                    if (engine::GameObject* icon = Modules::panelGameGuide->FindChild("IconItemBuy")) icon->SetActive(true);
            }
        }
        // Asked again because the branch above may just have ended the guide. While it still runs,
        // a board is refused at every step but 5.
        if (Modules::gameGuide == "YES" && Modules::stepGuide != kGuideStepBoardDone) return;
    }

    Modules::PlayAudioClipFree(Modules::audioUpSkis, false);
    if (Modules::listIconItem.size() > kBoardIcon)
        Modules::SetPanelShowItem(TypeItems::hoverboard, Modules::listIconItem[kBoardIcon]);
    else
        Modules::SetPanelShowItem(TypeItems::hoverboard, engine::Sprite{});
    Modules::useSkis = true;
    // The check at the top needs at least one board, so this cannot go below zero: the last one
    // takes 1 to 0, and the next call returns early.
    Modules::totalSkis -= 1;
    Modules::SaveSkis();
    skisNow = Modules::SetModelUseItem(transform(), codeBody, mySkis.get(), worn::kSkis, true);
    SetAniCallSkis();
    ResetDown(false, false);
}

// --- the first-run guide ----------------------------------------------------------------------------------

void HeroController::RemoveGuide() {
    if (Modules::panelGameGuide) Modules::panelGameGuide->SetActive(false);
    engine::Log::Info("the guide is over: the main page's mission and challenge panels come with the main page");
}

// --- the bonus road's start ends every power-up -------------------------------------------------------------

void HeroController::SetAniAddBonus() {
    // The closed panels end their power-ups again 0.3 s later, which then changes nothing.
    for (TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                           TypeItems::jetpack, TypeItems::hoverbike})
        RemoveProgress(kind);
    // The endings run now, without waiting for the panels; false skips the board's and the
    // magnet's own removal animations, as the bonus run's clip starts below.
    RemoveSkisItem(false);
    RemovePowerItem();
    RemoveMagnetItem(false);
    RemoveXPointItem();
    RemoveCableItem(false);
    RemoveRocketItem(false);
    typeAniRun = TypeAniRun::runNormal;
    CallAniNew(aniRunBonus, TypeAniRun::runBonus, false, 1.0f, 0.0f, -1.0f);
}
