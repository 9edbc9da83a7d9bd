#include "core/Modules.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/math/SmoothDamp.h"
#include "platform/object/World.h"
#include "run/camera/CameraController.h"
#include "run/hero/HeroController.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using engine::GameObject;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSettled = 0.05f; // world units: closer than this the camera reads as still

// The camera rig of a run: a menu animator that reaches "CameraMenuRun" on "TriPlay" (enabling it again
// starts it over on its menu shot), the follow controller, and a hero whose controller only carries
// its flags (the test moves it).
struct CameraWorld {
    engine::World world;
    engine::HeadlessRunner run{world, nullptr, kFrame};
    GameObject* hero = nullptr;
    HeroController* heroController = nullptr;
    GameObject* rig = nullptr;
    GameObject* cameraObject = nullptr;
    engine::Animator* animator = nullptr;
    CameraController* camera = nullptr;

    explicit CameraWorld(bool withAnimator = true) {
        Modules::RestoreInitialValues();
        Modules::statusGame = StatusGame::play;
        Modules::allowUseHoverbike = true; // open sky: no low-ceiling drop unless a test asks for one
        engine::World::BuildScope scope(world);
        hero = &world.CreateObject("Hero");
        heroController = &hero->AddComponent<HeroController>();
        heroController->setEnabled(false);
        Modules::mainCharacter = hero->handle();

        rig = &world.CreateObject("CameraRig");
        cameraObject = &world.CreateObject("MainCamera", rig);
        if (withAnimator) {
            auto shots = std::make_shared<engine::AnimatorController>();
            shots->AddTimedState("CameraMenu", 2.0f, true);
            shots->AddTimedState(std::string(CameraController::kStateMenuRun), 0.5f);
            shots->AddTransition("CameraMenu", std::string(CameraController::kStateMenuRun), "TriPlay");
            animator = &cameraObject->AddComponent<engine::Animator>();
            animator->setController(shots);
        }
        camera = &cameraObject->AddComponent<CameraController>();
    }
    ~CameraWorld() { Modules::RestoreInitialValues(); }

    void HandOver() {
        if (animator != nullptr) animator->SetTrigger("TriPlay");
        run.Seconds(0.25);
        ASSERT_TRUE(camera->mesStartFollow);
    }
    glm::vec3 position() const { return cameraObject->transform().position(); }
    glm::vec3 aim() const { return hero->transform().position() + camera->FollowOffset(); }
    void MoveHero(const glm::vec3& p) { hero->transform().setPosition(p); }

    // Frames until the camera is within kSettled of its aim and stays there for half a second;
    // returns the seconds until it got there (or a large number).
    float SettleTime(float limitSeconds) {
        float settledAt = -1.0f;
        for (float t = 0.0f; t < limitSeconds; t += kFrame) {
            run.Frame();
            const bool close = glm::length(position() - aim()) < kSettled;
            if (!close)
                settledAt = -1.0f;
            else if (settledAt < 0.0f)
                settledAt = t + kFrame;
            if (settledAt >= 0.0f && t + kFrame - settledAt >= 0.5f) return settledAt;
        }
        return 1e9f;
    }
};

} // namespace

TEST(CameraTest, TakesOverOnlyWhenTheMenuAnimatorReachesTheRunShot) {
    CameraWorld w;
    w.MoveHero({3.0f, 0.0f, 0.0f});
    const glm::vec3 menuShot = w.position();
    w.run.Seconds(1.0);
    EXPECT_FALSE(w.camera->mesStartFollow);
    EXPECT_EQ(w.position(), menuShot);
    EXPECT_TRUE(w.animator->enabled());

    w.HandOver();
    EXPECT_TRUE(w.camera->objectFollow == w.hero);
    EXPECT_FALSE(w.animator->enabled());
    EXPECT_EQ(w.camera->deltaPoint, w.camera->originPoint);
    EXPECT_EQ(w.camera->originDeltaPoint, w.camera->originPoint);
    EXPECT_EQ(w.camera->deltaAngle, w.camera->originAngle);

    w.run.Seconds(1.5);
    EXPECT_LT(glm::length(w.position() - (w.hero->transform().position() + w.camera->originPoint)), kSettled);
    const glm::vec3 angles = w.cameraObject->transform().eulerAngles();
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(engine::DeltaAngle(angles[i], w.camera->originAngle[i]), 0.0f, 0.1f);
}

TEST(CameraTest, WithoutAnAnimatorTheFollowStartsAtOnce) {
    CameraWorld w(false);
    w.run.Seconds(0.15);
    EXPECT_TRUE(w.camera->mesStartFollow);
    EXPECT_TRUE(w.camera->objectFollow == w.hero);
}

TEST(CameraTest, SettlesAfterALaneChange) {
    CameraWorld w;
    w.HandOver();
    ASSERT_LT(w.SettleTime(3.0f), 3.0f);

    // The hero slides one lane to the right in a quarter of a second.
    const float laneTime = 0.25f;
    float maxX = 0.0f;
    for (float t = kFrame; t <= laneTime + 1e-4f; t += kFrame) {
        w.MoveHero({5.0f * std::min(t / laneTime, 1.0f), 0.0f, 0.0f});
        w.run.Frame();
        maxX = std::max(maxX, w.position().x);
    }
    w.MoveHero({5.0f, 0.0f, 0.0f});
    const float lagOnArrival = w.aim().x - w.position().x;
    const float settle = w.SettleTime(3.0f);
    std::printf("[camera] lane change: %.2f behind when the hero arrives, settled %.2f s later\n",
                lagOnArrival, settle);
    EXPECT_GT(lagOnArrival, 1.0f); // it visibly trails the hero ...
    EXPECT_GT(settle, 0.3f);
    EXPECT_LT(settle, 1.0f); // ... and is still within a second
    EXPECT_LE(maxX, w.aim().x + 1e-4f);
    EXPECT_LE(w.position().x, w.aim().x + 1e-4f); // never swings past
}

TEST(CameraTest, StaysCalmInAJumpAndSettlesAfterTheLanding) {
    CameraWorld w;
    w.HandOver();
    ASSERT_LT(w.SettleTime(3.0f), 3.0f);
    const float restY = w.position().y;

    // An ordinary jump: the hero loosens the follow at take-off (timeLerpJump 1) and rises 5 and lands
    // within a second; the landing puts the follow time back.
    w.camera->timeFollow = 1.0f;
    float riseAtApex = 0.0f;
    for (float t = kFrame; t <= 1.0f + 1e-4f; t += kFrame) {
        w.MoveHero({0.0f, 5.0f * std::sin(3.14159265f * std::min(t, 1.0f)), 0.0f});
        w.run.Frame();
        if (std::abs(t - 0.5f) < kFrame / 2) riseAtApex = w.position().y - restY;
    }
    w.MoveHero({0.0f, 0.0f, 0.0f});
    w.camera->ResetTimeFollow();
    const float settle = w.SettleTime(3.0f);
    std::printf("[camera] jump: camera rose %.2f of the hero's 5 at the apex, settled %.2f s after landing\n",
                riseAtApex, settle);
    EXPECT_GT(riseAtApex, 0.2f);
    EXPECT_LT(riseAtApex, 2.5f);
    EXPECT_LT(settle, 1.0f);
}

TEST(CameraTest, FollowTimeSetsHowFastItCatchesUp) {
    struct Case {
        float timeFollow;
        int frames;
        float minLeft, maxLeft; // share of a sudden 5-unit move of the hero still to go after the frames
    };
    // A crash towards the viewer snaps within two frames; the run's own 0.25 and a gate's 0.5 lag
    // visibly a quarter of a second later.
    for (const Case& c :
         {Case{0.01f, 2, 0.0f, 0.02f}, Case{0.25f, 15, 0.3f, 0.5f}, Case{0.5f, 15, 0.65f, 0.8f}}) {
        SCOPED_TRACE(c.timeFollow);
        CameraWorld w;
        w.HandOver();
        w.SettleTime(3.0f);
        w.camera->timeFollow = c.timeFollow;
        w.MoveHero({5.0f, 0.0f, 0.0f});
        w.run.Frames(c.frames);
        const float left = (w.aim().x - w.position().x) / 5.0f;
        EXPECT_GE(left, c.minLeft);
        EXPECT_LE(left, c.maxLeft);
    }
}

TEST(CameraTest, StaysLowerUnderARoof) {
    struct Case {
        const char* what;
        float heroY;
        std::function<void(CameraWorld&)> setUp;
        float drop; // how much lower than deltaPoint.y the offset is
    };
    const auto roof = [](CameraWorld&) { Modules::allowUseHoverbike = false; };
    const std::vector<Case> cases = {
        {"on the ground", 0.0f, roof, 0.4f},
        {"climbing", 13.0f, roof, 5.6f},
        {"above the reach", 14.0f, roof, 0.0f},
        {"well above", 20.0f, roof, 0.0f},
        {"below the ground reference", -10.0f, roof, 4.28f},
        {"open sky", 0.0f, [](CameraWorld&) { Modules::allowUseHoverbike = true; }, 0.0f},
        {"jetpack", 0.0f,
         [&](CameraWorld& w) {
             roof(w);
             Modules::useRocket = true;
         },
         0.0f},
        {"trampoline", 0.0f,
         [&](CameraWorld& w) {
             roof(w);
             Modules::useJumper = true;
         },
         0.0f},
        {"hoverbike", 0.0f,
         [&](CameraWorld& w) {
             roof(w);
             Modules::useCable = true;
         },
         0.0f},
        {"balloon", 0.0f,
         [&](CameraWorld& w) {
             roof(w);
             Modules::statusGame = StatusGame::flyScene;
         },
         0.0f},
        {"hidden for the bonus road", 0.0f,
         [&](CameraWorld& w) {
             roof(w);
             w.heroController->hideMeshBonus = true;
         },
         0.0f},
        {"following a gate", 0.0f,
         [&](CameraWorld& w) {
             roof(w);
             w.camera->SetObjectFollow(w.world.CreateObject("GatePoint").handle());
         },
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CameraWorld w;
        w.HandOver();
        c.setUp(w);
        w.camera->objectFollow->transform().setPosition({0.0f, c.heroY, 0.0f});
        EXPECT_NEAR(w.camera->FollowOffset().y, w.camera->deltaPoint.y - c.drop, 1e-4f);
    }

    // And the camera really settles there.
    CameraWorld w;
    w.HandOver();
    roof(w);
    w.run.Seconds(2.0);
    EXPECT_NEAR(w.position().y, w.camera->originPoint.y - 0.4f, kSettled);
}

TEST(CameraTest, FixedShotHoldsStillThenGlidesBackToTheHero) {
    CameraWorld w;
    w.HandOver();
    w.SettleTime(3.0f);
    const glm::vec3 shot(12.0f, 20.0f, 30.0f);
    const glm::vec3 shotAngles(30.0f, 200.0f, 0.0f);
    w.camera->SetPointAngle(shot, shotAngles, 1.5f, 0.5f);
    EXPECT_FLOAT_EQ(w.camera->timeFollow, 0.5f);

    float t = 0.0f;
    for (; t < 1.5f - 2 * kFrame; t += kFrame) {
        w.MoveHero({5.0f * std::sin(t * 4.0f), 0.0f, 0.0f}); // the hero keeps moving
        w.run.Frame();
        ASSERT_LT(glm::length(w.position() - shot), 1e-4f) << "moved at " << t;
        const glm::vec3 a = w.cameraObject->transform().eulerAngles();
        for (int i = 0; i < 3; ++i)
            ASSERT_NEAR(engine::DeltaAngle(a[i], shotAngles[i]), 0.0f, 1e-2f);
    }
    w.run.Seconds(0.1);
    EXPECT_TRUE(w.camera->allowFollow);
    EXPECT_GT(glm::length(w.position() - shot), 1e-3f);
    const float glide = w.SettleTime(4.0f);
    EXPECT_GT(glide, 1.0f); // with the new, softer follow time
    EXPECT_LT(glide, 3.0f);
}

TEST(CameraTest, RunResetPutsTheStartShotBackAndWaitsForTheAnimatorAgain) {
    CameraWorld w;
    w.HandOver();
    w.MoveHero({5.0f, 2.0f, 0.0f});
    w.camera->timeFollow = 0.01f;
    w.run.Seconds(1.0);

    w.camera->CallStart();
    EXPECT_EQ(w.cameraObject->transform().localPosition(), w.camera->originPoint);
    EXPECT_EQ(w.camera->deltaPoint, glm::vec3(0.0f));
    EXPECT_EQ(w.camera->deltaAngle, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(w.camera->timeFollow, w.camera->originTimeFollow);

    // The menu gets its animator back (as the main page does) and the camera stays on the start shot
    // instead of sliding into the hero with its offsets zeroed.
    w.animator->setEnabled(true);
    w.run.Seconds(1.0);
    EXPECT_FALSE(w.camera->mesStartFollow);
    EXPECT_EQ(w.cameraObject->transform().localPosition(), w.camera->originPoint);

    w.HandOver();
    EXPECT_EQ(w.camera->deltaPoint, w.camera->originPoint);
    w.run.Seconds(1.5);
    EXPECT_LT(glm::length(w.position() - w.aim()), kSettled);
}

TEST(CameraTest, AnglesFollowTheHeroTheShortWayRound) {
    CameraWorld w;
    w.camera->originAngle = glm::vec3(16.0f, 0.0f, 0.0f);
    w.HandOver();
    w.SettleTime(3.0f);
    // A hero turned slightly left reads as a yaw of 357: the camera turns 3 degrees, not 357.
    w.hero->transform().setEulerAngles({0.0f, -3.0f, 0.0f});
    for (int i = 0; i < 120; ++i) {
        w.run.Frame();
        const float yaw = engine::DeltaAngle(0.0f, w.cameraObject->transform().eulerAngles().y);
        ASSERT_GE(yaw, -3.0f - 1e-2f);
        ASSERT_LE(yaw, 1e-2f);
    }
    EXPECT_NEAR(engine::DeltaAngle(w.cameraObject->transform().eulerAngles().y, 357.0f), 0.0f, 0.05f);
}
