#include "track/look/RotateParticleSpeed.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/object/Transform.h"

#include <algorithm>

namespace {
constexpr float kBaseAngle = -120.0f;
constexpr float kWideFactor = 1.66667f;
} // namespace

float RotateParticleSpeed::AngleFor(glm::ivec2 screen, float numChange) {
    // Whole screens only: 0 on any screen taller than wide, 1 on a square one.
    const int q = screen.y > 0 ? screen.x / screen.y : 0;
    const float angle = kBaseAngle - numChange + numChange * kWideFactor * static_cast<float>(q);
    return std::clamp(angle, kMinAngle, kMaxAngle);
}

void RotateParticleSpeed::Update() {
    const engine::Input* input = engine::Engine::services().input;
    if (input == nullptr) return; // no screen to measure
    transform().setEulerAngles({0.0f, AngleFor(input->screenSize(), numChange), 0.0f});
}
