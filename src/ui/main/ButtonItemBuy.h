#pragma once

#include "platform/object/Behaviour.h"

#include <string>
#include <string_view>

// One in-run boost button (a copy of the page's panelShowBuyItems): a press uses one boost of its kind,
// "headStart" (the hoverbike start, only while Modules::allowUseHoverbike lets it) or "scoreBooster".
// The first-run guide lets only the head start through, and only at its last step. At a count of 0 the
// button closes; its closing's end (AddForeDown) pushes the other buttons down into the freed place.
class ButtonItemBuy final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(ButtonItemBuy)
    static constexpr std::string_view kClickButtonMethod = "ClickButton";
    static constexpr std::string_view kAddForeDownMethod = "AddForeDown";
    static constexpr std::string_view kRemoveGuideMethod = "RemoveGuide";
    // The guide's step that asks for the head start, and the one after it.
    static constexpr int kGuideStepHeadStart = 5;
    static constexpr float kRemoveGuideSeconds = 1.0f;
    // The push on each other button, in canvas units.
    static constexpr float kPushX = 1.0f;
    static constexpr float kPushY = -7000.0f;

    std::string codeItem;

    void ClickButton();
    void AddForeDown();
    void RemoveGuide();

    void DeclareMethods(engine::MethodTable& table) override;

private:
    // Uses one boost of the count; false when there was none.
    bool UseOne(int& total, void (*save)());
};
