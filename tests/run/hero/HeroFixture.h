#pragma once

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "run/hero/HeroController.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

// A hero standing on a long stretch of ground between the side walls, its run under way.
class HeroFixture : public ::testing::Test {
protected:
    void SetUp() override {
        world.AddGround(-40.0f, 200.0f);
        world.AddSideWalls();
        hero = &world.AddHero();
        Modules::gameGuide = "NO";
        world.StartRun();
        world.Settle();
    }

    glm::vec3 Position() const { return hero->transform().position(); }
    float BoxScaleY() const { return hero->myCollider->transform().localScale().y; }
    float BoxOffsetY() const { return hero->myCollider->transform().localPosition().y; }

    // Frames until the condition holds (at most maxFrames); the number of frames it took, or -1.
    template <class Condition> int FramesUntil(Condition&& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return i;
            world.Frames(1);
        }
        return condition() ? maxFrames : -1;
    }

public:
    template <class Condition> int Until(Condition&& condition) { return FramesUntil(condition); }

protected:
    TestWorld world;
    HeroController* hero = nullptr;
};
