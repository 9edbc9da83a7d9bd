/*
 * Moves a real hero one lane to the right and back during a run and checks that the x the pursuer
 * aims for repeats the hero's x of ten physics steps earlier, shifted by pointX. A probe samples
 * both values once per physics step into two lists with a common index, which the test compares
 * afterwards.
 */
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "run/hero/HeroController.h"
#include "run/pursuer/EnemyController.h"
#include "TestWorld.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Reads, at every physics step after the pursuer has recorded, where the hero was and where the
// pursuer wants to be.
struct StepProbe : engine::Behaviour {
    ENGINE_CLONEABLE(StepProbe)
    HeroController* hero = nullptr;
    EnemyController* pursuer = nullptr;
    std::vector<float> heroX;
    std::vector<float> wantedX;
    void FixedUpdate() override {
        heroX.push_back(hero->transform().position().x);
        wantedX.push_back(pursuer->pointNewEnemy.x);
    }
};

} // namespace

TEST(PursuerRunTest, RunsInTheRealHerosTracksTenStepsLate) {
    TestWorld tw;
    tw.AddGround(-60.0f, 240.0f);
    tw.AddSideWalls();
    HeroController& hero = tw.AddHero();
    EnemyController& pursuer = tw.AddPursuer();
    auto& probe = tw.world().CreateObject("Probe").AddComponent<StepProbe>();
    probe.hero = &hero;
    probe.pursuer = &pursuer;
    tw.StartRun();
    tw.Seconds(0.5);

    hero.MoveRight(false);
    tw.Seconds(0.6);
    hero.MoveLeft(false);
    tw.Seconds(0.6);

    const std::size_t steps = probe.heroX.size();
    ASSERT_GT(steps, 60u);
    bool heroMoved = false;
    // The first ten samples have no counterpart; sample 10 is compared with heroX[0].
    for (std::size_t step = 10; step < steps; ++step) {
        // Without this, a hero that stood still would pass as well.
        heroMoved = heroMoved || probe.heroX[step] > 4.9f;
        EXPECT_NEAR(probe.wantedX[step], probe.heroX[step - 10] + pursuer.pointX, 1e-4f) << "step " << step;
    }
    EXPECT_TRUE(heroMoved);
    EXPECT_NEAR(pursuer.transform().position().x, pursuer.pointX, 1e-2f);
    EXPECT_EQ(Modules::distanceEnemy, 1);
}
