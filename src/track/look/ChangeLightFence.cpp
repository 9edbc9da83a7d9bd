/*
 * Runs the lamp as a chain of delayed calls: UpdateNewLight shows the next colour, and
 * ScheduleNext books the following change by method name, which is why DeclareMethods registers
 * that name.
 */
#include "track/look/ChangeLightFence.h"

#include "platform/object/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "track/look/LookRandom.h"

void ChangeLightFence::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kUpdateNewLightMethod, &ChangeLightFence::UpdateNewLight);
}

void ChangeLightFence::Start() {
    lightRedNow = true;
    myMesh = gameObject().GetComponent<engine::MeshRenderer>();
    ScheduleNext();
}

void ChangeLightFence::OnEnable() {
    // Before Start has run, Start books the first call itself; the IsInvoking test keeps a second
    // chain from running beside a pending one.
    if (started() && !IsInvoking(kUpdateNewLightMethod)) ScheduleNext();
}

void ChangeLightFence::UpdateNewLight() {
    if (lightRedNow) {
        Show(lightGreen);
        lightRedNow = false;
        lightYellowNow = false;
    } else if (lightYellow && !lightYellowNow) {
        Show(lightYellow);
        lightYellowNow = true;
    } else {
        Show(lightRed);
        lightRedNow = true;
    }
    ScheduleNext();
}

void ChangeLightFence::Show(const std::shared_ptr<engine::Material>& material) {
    // Without a renderer or material the look stays unchanged, but the phase still advances.
    if (engine::MeshRenderer* mesh = myMesh.get(); mesh != nullptr && material) mesh->material = material;
}

void ChangeLightFence::ScheduleNext() {
    Invoke(kUpdateNewLightMethod, LookRange(timeChange.x, timeChange.y));
}
