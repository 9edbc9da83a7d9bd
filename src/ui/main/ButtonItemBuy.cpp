/*
 * Spends one stored boost per press during a run and starts its effect on the hero. ClickButton
 * passes the game state, the guide and the boost's own condition first; UseOne then takes one from
 * the count in Modules, saves it and redraws the number, and only its true result leads on to the
 * hero. The guide's step, flag and panel are shared through Modules, and the panel is taken down
 * by a delayed call.
 */
#include "ui/main/ButtonItemBuy.h"

#include "core/DialogTriggers.h"
#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/Label.h"
#include "run/hero/HeroController.h"
#include "ui/main/PageMainGame.h"

namespace {

// Looked up at each use, so a replaced character is picked up. Null when there is no character or
// it has no HeroController.
HeroController* Hero() {
    engine::GameObject* hero = Modules::mainCharacter.get();
    return hero != nullptr ? hero->GetComponent<HeroController>() : nullptr;
}

// A missing panel, text object or label leaves the guide's text as it is.
void SetGuideText(const AllLanguages::Table& table) {
    engine::GameObject* guide = Modules::panelGameGuide.get();
    engine::GameObject* text = guide != nullptr ? guide->FindDescendant("TextGuide") : nullptr;
    if (auto* label = text != nullptr ? text->GetComponent<engine::Label>() : nullptr)
        label->text = AllLanguages::Text(table);
}

} // namespace

void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play) return;
    const bool guide = Modules::gameGuide == "YES";
    if (codeItem == PageMainGame::kCodeHeadStart) {
        if (!Modules::allowUseHoverbike) return;
        // The guide is ended before the boost is counted, so it ends even at a count of 0: step 5
        // becomes 6 and the flag becomes "NO", after which a press takes the ordinary path.
        if (guide) {
            if (Modules::stepGuide != kGuideStepHeadStart) return;
            Modules::stepGuide = kGuideStepHeadStart + 1;
            SetGuideText(AllLanguages::playBeginMove);
            if (engine::GameObject* panel = Modules::panelGameGuide.get())
                if (engine::GameObject* icon = panel->FindDescendant("IconItemBuy")) icon->SetActive(false);
            // Saved now and not when the panel goes a second later, so leaving the game in between
            // does not keep the guide marked as unfinished.
            Modules::gameGuide = "NO";
            Modules::SaveGameGuide();
            // Scheduled on the page: this button hides itself when its last boost goes, and a hidden
            // object's deferred calls are dropped, which would leave the guide up for the whole run.
            if (PageMainGame* page = PageMainGame::Find())
                page->Invoke(PageMainGame::kRemoveGuideMethod, kRemoveGuideSeconds);
            else
                Invoke(kRemoveGuideMethod, kRemoveGuideSeconds);
        }
        if (UseOne(Modules::totalHeadStart, &Modules::SaveHeadStart))
            if (HeroController* hero = Hero())
                hero->RunFunctionItem(TypeItems::hoverbike, hero->transform().position().x, true);
    } else if (codeItem == PageMainGame::kCodeScoreBooster) {
        if (guide) return;
        if (UseOne(Modules::totalScoreBooster, &Modules::SaveScoreBooster))
            if (HeroController* hero = Hero())
                hero->RunFunctionItem(TypeItems::scoreBooster, hero->transform().position().x, true);
    }
}

// The save function must be the one that writes the same counter as total. With 1 left, the count
// becomes 0 and is saved, the number shows 0, the button closes and the result is true; at 0
// nothing is touched.
bool ButtonItemBuy::UseOne(int& total, void (*save)()) {
    if (total < 1) return false;
    total -= 1;
    save();
    if (engine::GameObject* number = gameObject().FindDescendant("Number"))
        if (auto* label = number->GetComponent<engine::Label>()) label->text = std::to_string(total);
    if (total == 0) dialog::Close(&gameObject());
    return true;
}

void ButtonItemBuy::AddForeDown() {
    engine::GameObject* container = Modules::containButtonBuy.get();
    if (container == nullptr) return;
    for (engine::GameObject* other : container->children()) {
        if (other == &gameObject() || !other->activeInHierarchy()) continue;
        // A button at rest may be asleep in the physics, so it is woken before the force is
        // applied.
        if (auto* body = other->GetComponent<engine::Rigidbody2D>()) {
            body->WakeUp();
            body->AddForce({kPushX, kPushY});
        }
    }
}

// The page's version also brings up the mission panels; without a page, hiding the guide is all
// that can be done.
void ButtonItemBuy::RemoveGuide() {
    if (PageMainGame* page = PageMainGame::Find())
        page->RemoveGuide();
    else if (Modules::panelGameGuide)
        Modules::panelGameGuide->SetActive(false);
}

void ButtonItemBuy::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kClickButtonMethod, &ButtonItemBuy::ClickButton);
    table.Add(kAddForeDownMethod, &ButtonItemBuy::AddForeDown);
    // Needed because ClickButton schedules this method by name when it finds no page.
    table.Add(kRemoveGuideMethod, &ButtonItemBuy::RemoveGuide);
}
