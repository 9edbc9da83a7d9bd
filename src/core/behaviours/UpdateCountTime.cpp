/*
 * Shows a number, counts it down one step per call and ends the pause at zero.
 */
#include "core/behaviours/UpdateCountTime.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"

#include <string>

void UpdateCountTime::Start() {
    // The dialog has set timeBegin by now: the copy is shown only after its fields are filled in.
    myText = gameObject().GetComponentInChildren<engine::Label>(true);
    ShowNumber();
}

void UpdateCountTime::ShowNumber() {
    if (engine::Label* label = myText.get()) label->text = std::to_string(timeBegin);
}

void UpdateCountTime::UpdateValueCount() {
    if (finished_) return;
    // From 3, the calls show 2, 1 and 0, and the third one ends the count. A start of 0 or less
    // ends at the first call.
    --timeBegin;
    ShowNumber();
    if (timeBegin > 0) return;
    finished_ = true;
    world().clock().setTimeScale(kNormalTimeScale);
    // The dialog may already be gone; the clock has been restarted before this, so play resumes
    // either way.
    if (engine::GameObject* dialog = parentMe.get()) dialog->SetActive(false);
    world().Destroy(gameObject());
}

void UpdateCountTime::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kUpdateValueCountMethod, &UpdateCountTime::UpdateValueCount);
}
