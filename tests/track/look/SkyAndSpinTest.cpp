/*
 * Tests three components that turn things: the sky material by game time, a quad by physics steps
 * and a particle object by the screen's shape. Each test builds its own world, runs it for a while
 * and compares the resulting angle with one worked out from the clock, the step count or the
 * screen size. The small helpers above the tests turn orientations into degrees that can be
 * compared.
 */
#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "TestWorld.h"
#include "track/look/RotateParticleSpeed.h"
#include "track/look/RotateQuads.h"
#include "track/look/RotateSkyBox.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Degrees between two orientations.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    // The dot product of two unit quaternions is the cosine of half the angle, hence the doubling:
    // 90 degrees apart gives 0.707, acos 45, result 90. The absolute value is needed because q and
    // -q are the same orientation, and the cap at 1 keeps rounding from making acos return NaN.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

float Rotation(const engine::Material& sky) {
    return sky.GetFloat(RotateSkyBox::kRotationName, -1.0f);
}

TEST(RotateSkyBoxTest, TurnsWithGameTimeAndStandsStillAtTheLowestEffects) {
    TestWorld world;
    auto sky = std::make_shared<engine::Material>();
    world.world().CreateObject("Sky").AddComponent<RotateSkyBox>([&](RotateSkyBox& turn) {
        turn.myMatSky = sky;
        turn.speed = 3.0f;
    });
    world.Seconds(2.0);
    const float time = world.world().clock().time();
    EXPECT_NEAR(Rotation(*sky), time * 3.0f, 1e-3f);

    Modules::reducedEffect = 2;
    const float frozen = Rotation(*sky);
    world.Seconds(2.0);
    EXPECT_EQ(Rotation(*sky), frozen);

    Modules::reducedEffect = 1;
    world.Frames(1);
    // The angle comes from total time, not from added steps. It therefore jumps over the frozen
    // stretch: about 6 degrees at two seconds, then about 12 at four.
    EXPECT_NEAR(Rotation(*sky), world.world().clock().time() * 3.0f, 1e-3f) << "back on the clock's angle";
}

TEST(RotateQuadsTest, SpinsAboutItsOwnZAxisInThePhysicsStep) {
    TestWorld world;
    engine::GameObject& object = world.world().CreateObject("Quad");
    const glm::quat tilt = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    object.transform().setLocalRotation(tilt);
    object.AddComponent<RotateQuads>([](RotateQuads& spin) { spin.speedRotate = 45.0f; });
    world.Frames(60);
    const auto steps = static_cast<float>(world.world().clock().fixedStepCount());
    // Removing the starting tilt leaves the spin as seen in the object's own frame. A spin about
    // the world's z would come out here as one about y, with axis.z at 0.
    const glm::quat turned = glm::inverse(tilt) * object.transform().localRotation();
    const glm::vec3 axis = glm::axis(turned);
    // Each physics step of 0.02 seconds adds 0.9 degrees, so 50 steps make 45.
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 45.0f * 0.02f * steps, 1e-2f);
    EXPECT_NEAR(axis.z, 1.0f, 1e-4f) << "about its own z, not the world's";
}

// Only whether the width is below the height counts, not the ratio. A tall screen gives -120 -
// numChange, any other -120 + numChange * 2 / 3: with 15 that is -135 or -110, and with 6 on a
// wide screen -116. A square screen counts as wide, as 799 and 800 against a height of 800 show.
TEST(RotateParticleSpeedTest, AngleFollowsTheScreensShape) {
    struct Case {
        glm::ivec2 screen;
        float numChange, angle;
    };
    for (const Case& c : {Case{{480, 800}, 15.0f, -135.0f}, Case{{1080, 1920}, 15.0f, -135.0f},
                          Case{{799, 800}, 15.0f, -135.0f}, Case{{800, 800}, 15.0f, -110.0f},
                          Case{{1920, 1080}, 15.0f, -110.0f}, Case{{4000, 900}, 15.0f, -110.0f},
                          Case{{480, 800}, 0.0f, -120.0f}, Case{{1920, 1080}, 6.0f, -116.0f}}) {
        EXPECT_NEAR(RotateParticleSpeed::AngleFor(c.screen, c.numChange), c.angle, 1e-3f)
            << c.screen.x << "x" << c.screen.y << " numChange " << c.numChange;
    }
}

TEST(RotateParticleSpeedTest, HoldsTheWorldYawOfTheScreenEveryFrame) {
    TestWorld world;
    engine::Input input;
    engine::EngineServices services = engine::Engine::services();
    // The other services are kept and only the input is replaced, so the test decides the screen
    // size. The scope is declared after the input and so ends before it.
    services.input = &input;
    engine::Engine::Scope scope(services);

    engine::GameObject& parent = world.world().CreateObject("Parent");
    // The turned parent tells world from local rotation: to face -135 in the world, the child
    // needs a local yaw of -165.
    parent.transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    engine::GameObject& object = world.world().CreateObject("Streaks", &parent);
    object.AddComponent<RotateParticleSpeed>();
    input.SetScreenSize({1080, 1920});
    world.Frames(1);
    EXPECT_NEAR(DegreesBetween(object.transform().rotation(), Yaw(-135.0f)), 0.0f, 0.05f);
    input.SetScreenSize({1920, 1080});
    world.Frames(1);
    EXPECT_NEAR(DegreesBetween(object.transform().rotation(), Yaw(-110.0f)), 0.0f, 0.05f);
}

} // namespace
