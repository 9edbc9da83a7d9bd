/*
 * Sets its object's scale from a sine of unscaled time on each update, and puts it back to 1 on
 * disable.
 */
#include "scenes/main/MenuPulse.h"

#include "platform/object/Transform.h"
#include "platform/object/World.h"

#include <cmath>
#include <numbers>

void MenuPulse::Update() {
    const double phase = world().clock().unscaledTime() / static_cast<double>(period);
    // An amount of 0.06 gives scales from 0.94 to 1.06.
    const float swing = amount * static_cast<float>(std::sin(phase * 2.0 * std::numbers::pi));
    transform().setLocalScale(glm::vec3(1.0f + swing, 1.0f + swing, 1.0f));
}

void MenuPulse::OnDisable() {
    transform().setLocalScale(glm::vec3(1.0f));
}
