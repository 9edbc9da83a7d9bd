// The power-ups' durations and the opening of their timer panels.
#include "core/DialogTriggers.h"
#include "core/Modules.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "run/powerups/PanelShowUseItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace {

// The level is held as a pointer to the upgrade counter, so it is read when the duration is worked
// out.
struct DurationRule {
    glm::vec2 range;
    const int* level;
};

DurationRule RuleFor(TypeItems codeItem) {
    switch (codeItem) {
    case TypeItems::sneaker: return {Modules::timeUsePower, &Modules::levelUpgradePower};
    case TypeItems::magnet: return {Modules::timeUseMagnet, &Modules::levelUpgradeMagnet};
    case TypeItems::jetpack: return {Modules::timeUseRocket, &Modules::levelUpgradeRocket};
    case TypeItems::xpoint: return {Modules::timeUseXPoint, &Modules::levelUpgradeXPoint};
    case TypeItems::hoverbike: return {Modules::timeUseCable, &Modules::levelUpgradeCable};
    default: return {Modules::timeUseSkis, &Modules::levelUpgradeSkis}; // the hoverboard
    }
}

// The slot of a new panel: the first free one from the bottom of the left column across to the right,
// row by row; only the right column while the boost buttons take the left (head starts or score boosters
// in stock).
int ChooseSlot(const std::set<int>& used, bool rightOnly) {
    // An empty set has no largest element to read, so the first panel is placed before rbegin is
    // touched.
    if (used.empty()) return rightOnly ? 1 : 0;
    const int largest = *used.rbegin();
    // Neither largest + 1 nor largest + 2 is taken, and one of them is odd, so the range holds a
    // slot in both modes. With 0, 1 and 3 used the result is 2; with rightOnly the even slots are
    // passed over and it is 5.
    for (int slot = 0; slot <= largest + 2; ++slot) {
        if (used.count(slot) != 0) continue;
        if (rightOnly && slot % 2 == 0) continue;
        return slot;
    }
    // Every odd slot up to the top is taken: the next row of the right column.
    return largest % 2 == 1 ? largest + 2 : largest + 1;
}

// Clears both triggers before firing the open one, so a close still pending in the animator cannot
// shut the panel again.
void RestartOpen(engine::GameObject& panelObject) {
    if (auto* animator = panelObject.GetComponent<engine::Animator>()) {
        animator->ResetTrigger(dialog::kTriggerOpen);
        animator->ResetTrigger(dialog::kTriggerClose);
    }
    dialog::Fire(&panelObject, dialog::kTriggerOpen);
}

} // namespace

// Both ends move by the same amount, so the width of the range stays as it is: 10 to 12 seconds
// with 0.5 per level at level 4 becomes 12 to 14.
glm::vec2 Modules::GetTimeItemUse(TypeItems codeItem) {
    const DurationRule rule = RuleFor(codeItem);
    const float extra = timeAddPerLevel * static_cast<float>(*rule.level);
    return {rule.range.x + extra, rule.range.y + extra};
}

// Keeps one panel per kind: taking the same power-up again restarts the open panel's count and
// leaves its slot, icon and number text alone.
void Modules::SetPanelShowItem(TypeItems codeItem, const engine::Sprite& icon) {
    if (PanelShowUseItem* open = PanelShowUseItem::Find(codeItem)) {
        RestartOpen(open->gameObject());
        open->ResetTime(GetTimeItemUse(codeItem));
        return;
    }
    engine::GameObject* container = containMesItems.get();
    if (container == nullptr) {
        engine::Log::Warning("a power-up timer panel has no container to open in (containMesItems is not set)");
        return;
    }
    // Slots are read from the panels themselves, with no separate record to keep in step; a panel
    // marked as destroyed no longer holds one.
    std::set<int> used;
    for (const PanelShowUseItem* panel : PanelShowUseItem::Panels()) used.insert(panel->numberSlot);
    const int slot = ChooseSlot(used, totalHeadStart != 0 || totalScoreBooster != 0);
    const bool left = slot % 2 == 0;
    engine::GameObject* original = (left ? panelShowEatItemsLeft : panelShowEatItemsRight).get();
    if (original == nullptr) {
        engine::Log::Warning(fmt::format("the {} timer-panel template is not set; the power-up runs without a panel",
                                         left ? "left" : "right"));
        return;
    }

    engine::World& world = container->world();
    engine::GameObject& copy = world.Instantiate(*original, container);
    // The integer division gives the row: slot 5 is odd, so it goes in the right column at row 2,
    // y = 120.
    copy.transform().setLocalPosition(glm::vec3(left ? PanelShowUseItem::kLeftColumnX : PanelShowUseItem::kRightColumnX,
                                                static_cast<float>(slot / 2) * PanelShowUseItem::kRowHeight, 0.0f));
    copy.transform().setLocalEulerAngles(glm::vec3(0.0f));
    auto& panel = copy.AddComponent<PanelShowUseItem>();
    // These fields must be filled before the panel's Start, which draws its count from
    // timeUseItem; later panels choose their slots by numberSlot.
    panel.numberSlot = slot;
    panel.codeItemNow = codeItem;
    panel.timeUseItem = GetTimeItemUse(codeItem);

    if (engine::GameObject* iconObject = copy.FindChild("Icon"))
        if (auto* picture = iconObject->GetComponent<engine::Picture>()) picture->sprite = icon;
    if (engine::GameObject* bar = copy.FindChild("RunTime"))
        if (auto* picture = bar->GetComponent<engine::Picture>()) picture->fillAmount = 1.0f;
    // The hoverboard shows one less than the stock, so a totalSkis of 3 reads "2"; other kinds get
    // an empty text in place of the template's.
    if (engine::GameObject* number = copy.FindChild("Number"))
        if (auto* label = number->GetComponent<engine::Label>())
            label->text = codeItem == TypeItems::hoverboard ? fmt::format("{}", totalSkis - 1) : std::string();
    dialog::Open(&copy);
}
