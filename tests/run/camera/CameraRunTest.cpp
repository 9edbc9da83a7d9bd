/*
 * Measures how the follow camera behaves behind the real hero in a physics-driven run: at rest,
 * through a lane change and through a jump. Each test builds a fresh run that has already settled,
 * gives the hero one move and steps frame by frame while recording extremes. It then times how
 * long the camera takes to come to rest at its aim, the hero's position plus the current follow
 * offset. The limits hold the tuning between a visible lag and a quick recovery.
 */
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "run/camera/CameraController.h"
#include "run/hero/HeroController.h"
#include "TestWorld.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Distance in world units below which the camera counts as having reached its aim.
constexpr float kSettled = 0.05f;

// A real run: ground, side walls, the tuned hero with its physics body, the pursuer and the camera.
struct TunedRun {
    TestWorld tw;
    // Both point at objects made through tw, so they are not deleted here and must not be used
    // beyond its life.
    HeroController* hero = nullptr;
    CameraController* camera = nullptr;

    TunedRun() {
        tw.AddGround(-60.0f, 240.0f);
        tw.AddSideWalls();
        hero = &tw.AddHero();
        tw.AddPursuer();
        camera = &tw.AddCamera();
        tw.StartRun();
        // Gives the camera time to take over and come to rest; the tests take their starting
        // values straight after construction and rely on this.
        tw.Seconds(2.0);
    }
    glm::vec3 cameraPosition() const { return camera->transform().position(); }
    glm::vec3 aim() const { return hero->transform().position() + camera->FollowOffset(); }
    float gap() const { return glm::length(cameraPosition() - aim()); }

    // Seconds until the camera is within kSettled of its aim and stays there for half a second.
    float SettleTime(float limitSeconds) {
        const float frame = tw.frameTime();
        // Negative means not settled. Otherwise it holds the end time of the first close frame,
        // and one frame outside the radius clears it. If the camera gets close at 0.2 s and stays,
        // the loop runs on to about 0.7 s and returns 0.2.
        float settledAt = -1.0f;
        for (float t = 0.0f; t < limitSeconds; t += frame) {
            tw.Frames(1);
            if (gap() >= kSettled)
                settledAt = -1.0f;
            else if (settledAt < 0.0f)
                settledAt = t + frame;
            if (settledAt >= 0.0f && t + frame - settledAt >= 0.5f) return settledAt;
        }
        // Larger than any limit the tests set, so a camera that never settles fails them. The half
        // second of proof counts too: with a limit of 3 s, settling after about 2.5 s also ends
        // here.
        return 1e9f;
    }
};

} // namespace

TEST(CameraRunTest, FollowsTheHeroFromBehindAndAbove) {
    TunedRun run;
    ASSERT_TRUE(run.camera->mesStartFollow);
    EXPECT_LT(run.gap(), kSettled);
    // Offset from the hero to the camera: above is positive y, behind is negative z.
    const glm::vec3 offset = run.cameraPosition() - run.hero->transform().position();
    EXPECT_GT(offset.y, 0.0f);
    EXPECT_LT(offset.z, 0.0f);
}

TEST(CameraRunTest, SettlesSoonAfterALaneChange) {
    TunedRun run;
    run.hero->MoveRight(false);
    float lagOnArrival = 0.0f;
    float maxX = run.cameraPosition().x;
    for (int frame = 0; frame < 120 && !run.hero->doneMoveLeftRight; ++frame) {
        run.tw.Frames(1);
        maxX = std::max(maxX, run.cameraPosition().x);
        // Overwritten each frame, so what remains is the lag in the frame the hero arrived.
        lagOnArrival = run.aim().x - run.cameraPosition().x;
    }
    // Tells a real arrival from a loop that ran out of its 120 frames.
    ASSERT_TRUE(run.hero->doneMoveLeftRight);
    ASSERT_NEAR(run.hero->transform().position().x, 5.0f, 1e-3f);
    const float settle = run.SettleTime(3.0f);
    std::printf(
        "[camera] real lane change: %.2f behind on arrival, settled %.2f s later (follow time %.2f)\n",
        lagOnArrival, settle, run.camera->timeFollow);
    EXPECT_GT(lagOnArrival, 0.5f);                            // the move is felt ...
    EXPECT_LT(settle, 1.0f);                                  // ... and over soon after the hero is
    EXPECT_LE(maxX, 5.0f + run.camera->deltaPoint.x + 1e-3f); // never swings past the lane
}

TEST(CameraRunTest, JumpLoosensTheFollowAndTheLandingTightensItAgain) {
    TunedRun run;
    const float restY = run.cameraPosition().y;
    run.hero->MoveUp(false);
    ASSERT_EQ(run.hero->statusHero, StatusHero::jump);
    // Checked before any frame has run, so the jump call itself must change the follow time.
    EXPECT_FLOAT_EQ(run.camera->timeFollow, run.hero->timeLerpJump);

    float heroApex = 0.0f;
    float cameraRise = 0.0f;
    int frames = 0;
    for (; frames < 300 && run.hero->statusHero == StatusHero::jump; ++frames) {
        run.tw.Frames(1);
        heroApex = std::max(heroApex, run.hero->transform().position().y);
        // Measured from the resting height, since the camera already hangs above the hero;
        // otherwise its offset would count as rise.
        cameraRise = std::max(cameraRise, run.cameraPosition().y - restY);
    }
    ASSERT_EQ(run.hero->statusHero, StatusHero::run) << "no landing within " << frames << " frames";
    // Compared with the camera's own original value, so the landing must undo the jump's change
    // completely.
    EXPECT_FLOAT_EQ(run.camera->timeFollow, run.camera->originTimeFollow);
    const float settle = run.SettleTime(3.0f);
    std::printf(
        "[camera] real jump: hero rose %.2f, camera %.2f; landed after %.2f s, settled %.2f s later\n",
        heroApex, cameraRise, frames * run.tw.frameTime(), settle);
    EXPECT_GT(heroApex, 4.0f);
    EXPECT_LT(cameraRise, 0.5f * heroApex); // the camera stays calm in the air
    EXPECT_LT(settle, 1.0f);
}
