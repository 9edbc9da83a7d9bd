// The main page's menu counters and the continue offer's key labels.
#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Label.h"
#include "ui/main/PageMainGame.h"

#include <cmath>

namespace {

// A rising plus number at the counter's anchor, inside its parent.
void ShowGain(int gain, const engine::Handle<engine::GameObject>& anchor, float seconds) {
    engine::GameObject* at = anchor.get();
    if (at == nullptr) return;
    Modules::ShowPanelEffectAddPoint(gain, at->transform().localPosition(), at->parentObject(), seconds);
}

} // namespace

// Compares the totals with the values last seen and shows the difference. With 3 seen and 5 owned,
// a gain of 2 rises at once, and the label is rewritten kCountersEffectSeconds later.
void PageMainGame::EffectAddSkisKeys() {
    // Outside the menu the old values are left alone, so changes made meanwhile add up to one gain
    // at the next check in the menu.
    if (Modules::statusGame != StatusGame::menu) return;
    if (Modules::totalSkis != oldValueSkis) {
        ShowGain(Modules::totalSkis - oldValueSkis, parentSkis, kCountersEffectSeconds);
        Invoke(kUpdateNewTotalSkisMethod, kCountersEffectSeconds);
        // Stored at once rather than with the delayed label, or the next check would show the same
        // gain again.
        oldValueSkis = Modules::totalSkis;
    }
    if (Modules::totalKey != oldValueKeys) {
        ShowGain(Modules::totalKey - oldValueKeys, parentKey, kCountersEffectSeconds);
        Invoke(kUpdateNewTotalKeyMethod, kCountersEffectSeconds);
        oldValueKeys = Modules::totalKey;
    }
}

// Reads the total when it fires, so overlapping delayed calls still write the current number.
void PageMainGame::UpdateNewTotalSkis() {
    if (textSkis) textSkis->text = std::to_string(Modules::totalSkis);
}

void PageMainGame::UpdateNewTotalKey() {
    if (textKey) textKey->text = std::to_string(Modules::totalKey);
}

void PageMainGame::UpdateKeys() {
    if (textTotalKeySave) textTotalKeySave->text = std::to_string(Modules::totalKey);
}

void PageMainGame::UpdateNeedKeys(int total) {
    if (textNeedKeys)
        textNeedKeys->text = AllLanguages::Text(AllLanguages::playKeyNeed) + " " + std::to_string(total);
}
