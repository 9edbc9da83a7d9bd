/*
 * Counts each power-up's time down and ends the power-up on the hero when its panel goes. Start
 * draws the count, FixedUpdate advances it and begins the close, and the close schedules
 * DestroyPanel by its registered name. RemovePanel and ResetTime steer this path by changing the
 * counters and flags that FixedUpdate reads. The container's children are the sole list of panels,
 * so lookups and the shifting of a column go through Panels().
 */
#include "run/powerups/PanelShowUseItem.h"

#include "core/DialogTriggers.h"
#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/math/RoundHalfEven.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/ui/Picture.h"
#include "run/hero/HeroController.h"

#include <algorithm>

namespace {

constexpr std::string_view kRunTimeChild = "RunTime";

// A whole number of seconds drawn from the range, both ends included.
int DrawSeconds(glm::vec2 range) {
    // Without a random service the lower end of the range is used.
    float seconds = range.x;
    if (engine::Engine::services().random != nullptr) seconds = engine::Engine::random().Range(range.x, range.y);
    // Halves go to the even neighbour: 10.5 gives 10 and 11.5 gives 12.
    return static_cast<int>(RoundHalfEven(seconds));
}

bool SameColumn(int slotA, int slotB) {
    return slotA % 2 == slotB % 2;
}

} // namespace

// Built afresh on each call. A panel marked destroyed_ is left out even while it is still a child
// of the container.
std::vector<PanelShowUseItem*> PanelShowUseItem::Panels() {
    std::vector<PanelShowUseItem*> panels;
    engine::GameObject* container = Modules::containMesItems.get();
    if (container == nullptr) return panels;
    for (engine::GameObject* child : container->children())
        if (auto* panel = child->GetComponent<PanelShowUseItem>(); panel != nullptr && !panel->destroyed_)
            panels.push_back(panel);
    return panels;
}

PanelShowUseItem* PanelShowUseItem::Find(TypeItems codeItem) {
    for (PanelShowUseItem* panel : Panels())
        if (panel->codeItemNow == codeItem) return panel;
    return nullptr;
}

void PanelShowUseItem::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    // Invoke and CancelInvoke find DestroyPanel under this name, so the delayed end of a panel
    // depends on the entry.
    table.Add(kDestroyPanelMethod, &PanelShowUseItem::DestroyPanel);
    table.Add(kSetClosePanelMethod, &PanelShowUseItem::SetClosePanel);
}

void PanelShowUseItem::Start() {
    Drop();
    // Read before ResetTime, which clears the flag; the count is then set to complete again, so
    // the panel closes at its next step.
    const bool removed = removeBeforeStart_;
    ResetTime(timeUseItem);
    if (removed) runTimeCool = totalTime;
    if (engine::GameObject* bar = gameObject().FindChild(kRunTimeChild))
        imgProgressBar = bar->GetComponent<engine::Picture>();
}

void PanelShowUseItem::Drop() {
    if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) body->AddForce(kDropForce);
}

void PanelShowUseItem::ResetTime(glm::vec2 newTime) {
    timeUseItem = newTime;
    totalTime = Modules::SecondsToTimePerFrame(DrawSeconds(newTime));
    runTimeCool = 0;
    removeBeforeStart_ = false;
    if (closing_) {
        // Taken again while closing: the power-up goes on with the new count.
        CancelInvoke(kDestroyPanelMethod);
        closing_ = false;
    }
}

void PanelShowUseItem::FixedUpdate() {
    if (destroyed_) return;
    if (Modules::statusGame == StatusGame::over) {
        // A crash takes the panels away; the continue clears what they timed.
        destroyed_ = true;
        // Destroyed directly and not through DestroyPanel, so no power-up is removed from the hero
        // here and no other panel is shifted.
        world().Destroy(gameObject());
        return;
    }
    engine::Picture* bar = imgProgressBar.get();
    // Tested before counting: with a totalTime of 3 the bar shows 2/3, 1/3 and 0 over three
    // counted steps, and the fourth begins the close.
    if (runTimeCool >= totalTime) {
        if (bar != nullptr) bar->fillAmount = 0.0f;
        // Without the closing_ test each further step would start the 0.3 s delay again and
        // DestroyPanel would never come.
        if (!closing_) SetClosePanel();
        return;
    }
    const bool countsInFlight = codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike;
    if (countsInFlight || (Modules::statusGame == StatusGame::play && !HeroController::Flying())) ++runTimeCool;
    if (bar != nullptr && totalTime > 0)
        bar->fillAmount =
            std::clamp(static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime), 0.0f, 1.0f);
}

void PanelShowUseItem::SetClosePanel() {
    closing_ = true;
    dialog::Close(&gameObject());
    // Drops a call already waiting, so a second close leaves one DestroyPanel pending.
    CancelInvoke(kDestroyPanelMethod);
    Invoke(kDestroyPanelMethod, kCloseSeconds);
}

// Marks the count as complete and leaves the close to FixedUpdate. Before Start totalTime is still
// 0, which is why the flag has to carry the request over.
void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    runTimeCool = totalTime;
    removeBeforeStart_ = true;
}

void PanelShowUseItem::DestroyPanel() {
    if (destroyed_) return;
    if (handleContent) {
        engine::GameObject* heroObject = Modules::mainCharacter.get();
        HeroController* hero = heroObject != nullptr ? heroObject->GetComponent<HeroController>() : nullptr;
        if (hero != nullptr) {
            switch (codeItemNow) {
            case TypeItems::sneaker: hero->RemovePowerItem(); break;
            case TypeItems::magnet: hero->RemoveMagnetItem(true); break;
            case TypeItems::xpoint: hero->RemoveXPointItem(); break;
            case TypeItems::hoverboard: hero->RemoveSkisItem(true); break;
            default: break; // the flights end by their fall
            }
        }
    }
    // Set before the loop so that Panels() leaves this panel out, and a repeated call returns at
    // the top.
    destroyed_ = true;
    // The panels above this one in its column move down a row and drop into place.
    for (PanelShowUseItem* other : Panels()) {
        // When slot 2 goes, 4 becomes 2 and 6 becomes 4, while slot 3 in the other column stays.
        if (!SameColumn(other->numberSlot, numberSlot) || other->numberSlot <= numberSlot) continue;
        other->numberSlot -= 2;
        other->Drop();
    }
    world().Destroy(gameObject());
}
