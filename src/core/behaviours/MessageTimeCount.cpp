/*
 * Sets the title of the resume dialog and launches its counting number. StartCount copies a hidden
 * template under the dialog, fills in the copy's UpdateCountTime and then shows it; from there the
 * copy does the counting and ends the pause.
 */
#include "core/behaviours/MessageTimeCount.h"

#include "core/behaviours/UpdateCountTime.h"
#include "core/runend/DialogHelpers.h"
#include "lang/AllLanguages.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"

#include <glm/gtc/quaternion.hpp>

void MessageTimeCount::StartCount() {
    dialog::SetText(textStartIn.get(), AllLanguages::Text(AllLanguages::playStartIn));

    const engine::GameObject* effect = effectTimeShow.get();
    // Without a template nothing would restart the clock, so this is logged.
    if (effect == nullptr) {
        engine::Log::Warning("the resume dialog has no counting number: the game stays paused");
        return;
    }
    engine::GameObject& copy = world().Instantiate(*effect, &gameObject());
    copy.transform().setLocalPosition(pointShow);
    // The quaternion takes w first, so this is no rotation relative to the dialog.
    copy.transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* count = copy.GetComponent<UpdateCountTime>()) {
        // Gives the number a way back to this dialog, which it hides when the count ends.
        count->parentMe = gameObjectHandle();
        count->timeBegin = numberBegin;
    } else {
        engine::Log::Warning("the resume dialog's counting number has no UpdateCountTime: nothing counts");
    }
    // The template is kept hidden; the copy starts counting once shown, with its fields filled in.
    copy.SetActive(true);
}

void MessageTimeCount::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kStartCountMethod, &MessageTimeCount::StartCount);
}
