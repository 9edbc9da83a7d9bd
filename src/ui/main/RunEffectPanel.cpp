/*
 * Start does both or neither: with startOpen false, no trigger is fired and no destruction is
 * booked. CallClose leaves a booked destruction standing.
 */
#include "ui/main/RunEffectPanel.h"

#include "core/DialogTriggers.h"
#include "platform/object/World.h"

void RunEffectPanel::Start() {
    if (!startOpen) return;
    dialog::Fire(&gameObject(), dialog::kTriggerOpen);
    world().Destroy(gameObject(), timeRun);
}

void RunEffectPanel::CallClose() {
    dialog::Close(&gameObject());
}

void RunEffectPanel::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kCallCloseMethod, &RunEffectPanel::CallClose);
}
