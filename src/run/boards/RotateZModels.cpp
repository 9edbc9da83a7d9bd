/*
 * Spins an object about z in fixed steps while startStatus is set; stopping snaps it back to
 * originAngle.
 */
#include "run/boards/RotateZModels.h"

#include "platform/object/Transform.h"
#include "platform/time/GameClock.h"

#include <glm/gtc/quaternion.hpp>

void RotateZModels::StartRotate() {
    startStatus = true;
}

void RotateZModels::StopRotate() {
    startStatus = false;
    transform().setLocalEulerAngles(originAngle);
}

void RotateZModels::FixedUpdate() {
    if (!startStatus) return;
    const float degrees = speedRotate * engine::GameClock::kFixedDeltaTime;
    // Multiplying on the right applies the step in the object's own frame, so a tilted model still
    // turns about its own axis.
    transform().setLocalRotation(transform().localRotation() *
                                 glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}
