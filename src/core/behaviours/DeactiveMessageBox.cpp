/*
 * Offers hiding a dialog and playing its sound as methods callable by name. Hiding leaves the
 * object in place, so it can be shown again.
 */
#include "core/behaviours/DeactiveMessageBox.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"

void DeactiveMessageBox::DeactiveBox() {
    gameObject().SetActive(false);
}

void DeactiveMessageBox::PlayAudioShow() {
    Modules::PlayAudioClipFree(Modules::audioShowMessage, false);
}

void DeactiveMessageBox::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kDeactiveBoxMethod, &DeactiveMessageBox::DeactiveBox);
    table.Add(kPlayAudioShowMethod, &DeactiveMessageBox::PlayAudioShow);
}
