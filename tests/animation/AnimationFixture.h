#pragma once

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/object/World.h"

#include <gtest/gtest.h>
#include <memory>

namespace animation_test {

using namespace engine;

// A small rig: Hero / Hips / Arm, stepped in frames of a tenth of a second.
class AnimationTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    World world;
    GameObject& hero = world.CreateObject("Hero");
    GameObject& hips = world.CreateObject("Hips", &hero);
    GameObject& arm = world.CreateObject("Arm", &hips);

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kFrame);
    }

    // A clip that moves a bone from x = 0 to x = 2 over one second.
    static std::shared_ptr<AnimationClip> Slide(const std::string& name, const std::string& bone = "Arm",
                                                WrapMode mode = WrapMode::Once, float to = 2.0f) {
        auto clip = std::make_shared<AnimationClip>(name, 1.0f, mode);
        clip->AddTrack(bone).Position(0.0f, glm::vec3(0.0f)).Position(1.0f, {to, 0.0f, 0.0f});
        return clip;
    }
};

} // namespace animation_test
