#include "core/Modules.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/object/World.h"
#include "run/hero/HeroController.h"
#include "run/pursuer/EnemyController.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using engine::AnimationClip;
using engine::GameObject;
using engine::WrapMode;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// What the hero does at a physics step (counted from 1): where it is and its status.
struct HeroPose {
    float x = 0.0f;
    StatusHero status = StatusHero::run;
};
using HeroScript = std::function<HeroPose(int step)>;

// Moves the hero by script at the start of every physics step, before the pursuer records it.
struct ScriptedHero : engine::Behaviour {
    ENGINE_CLONEABLE(ScriptedHero)
    HeroScript script;
    HeroController* hero = nullptr;
    int step = 0;
    std::vector<float> xAtStep{0.0f}; // index = step
    void FixedUpdate() override {
        if (!script) return;
        ++step;
        const HeroPose pose = script(step);
        glm::vec3 p = transform().position();
        p.x = pose.x;
        transform().setPosition(p);
        hero->statusHero = pose.status;
        xAtStep.push_back(pose.x);
    }
};

// Reads what the pursuer wants at the end of every physics step.
struct PursuerProbe : engine::Behaviour {
    ENGINE_CLONEABLE(PursuerProbe)
    EnemyController* pursuer = nullptr;
    std::vector<float> targetXAtStep{0.0f}; // index = step
    std::vector<StatusHero> actionAtStep{StatusHero::run};
    void FixedUpdate() override {
        targetXAtStep.push_back(pursuer->pointNewEnemy.x);
        actionAtStep.push_back(pursuer->mesRunAniNow);
    }
};

std::shared_ptr<AnimationClip> MakeClip(const char* name, float length, WrapMode mode) {
    auto clip = std::make_shared<AnimationClip>(name, length, mode);
    clip->AddTrack("Body").Position(0.0f, {0, 0, 0}).Position(length, {0, 0.1f, 0});
    return clip;
}

// A run in progress: a hero whose movement is scripted (its controller only carries the status and the
// lane anchor the pursuer reads), a pursuer with one visible child and its clips, and a probe.
struct PursuerWorld {
    engine::World world;
    engine::HeadlessRunner run{world, nullptr, kFrame};
    GameObject* heroObject = nullptr;
    HeroController* hero = nullptr;
    ScriptedHero* script = nullptr;
    GameObject* pursuerObject = nullptr;
    GameObject* body = nullptr;
    EnemyController* pursuer = nullptr;
    engine::Animation* clips = nullptr;
    PursuerProbe* probe = nullptr;

    PursuerWorld() {
        Modules::RestoreInitialValues();
        Modules::statusGame = StatusGame::play;
        Modules::speedGame = 1.0f;
        Modules::distanceEnemy = 1;
        engine::World::BuildScope scope(world);
        heroObject = &world.CreateObject("Hero");
        hero = &heroObject->AddComponent<HeroController>();
        hero->setEnabled(false);
        script = &heroObject->AddComponent<ScriptedHero>();
        script->hero = hero;
        Modules::mainCharacter = heroObject->handle();

        pursuerObject = &world.CreateObject("Pursuer");
        pursuerObject->transform().setPosition({0.0f, 0.0f, -12.0f});
        body = &world.CreateObject("Body", pursuerObject);
        clips = &pursuerObject->AddComponent<engine::Animation>();
        pursuer = &pursuerObject->AddComponent<EnemyController>();
        pursuer->aniEnemy = clips;
        pursuer->aniRun = MakeClip("Run", 0.5f, WrapMode::Loop);
        pursuer->aniJump = MakeClip("Jump", 0.3f, WrapMode::Once);
        pursuer->aniFall = MakeClip("Fall", 0.3f, WrapMode::Once);
        pursuer->aniStan = MakeClip("Stan", 1.0f, WrapMode::Once);
        pursuer->aniAttack = MakeClip("Attack", 1.0f, WrapMode::Once);
        pursuer->aniIdleStart = MakeClip("IdleStart", 1.0f, WrapMode::Loop);
        pursuer->playAudio = false;

        probe = &world.CreateObject("Probe").AddComponent<PursuerProbe>();
        probe->pursuer = pursuer;
    }
    ~PursuerWorld() { Modules::RestoreInitialValues(); }

    float z() const { return pursuerObject->transform().position().z; }
    bool shown() const { return body->activeSelf(); }
};

float Ramp(int step, int from, int to, float height) {
    if (step <= from) return 0.0f;
    if (step >= to) return height;
    return height * static_cast<float>(step - from) / static_cast<float>(to - from);
}

} // namespace

TEST(PursuerTest, CreatedWaitingAtTheStart) {
    PursuerWorld w;
    EXPECT_EQ(w.pursuer->mesRunAniNow, StatusHero::idle);
    EXPECT_TRUE(w.clips->IsPlaying("IdleStart"));
}

TEST(PursuerTest, TakesEveryLaneChangeTenPhysicsStepsLate) {
    PursuerWorld w;
    // A lane change to the right from step 5 to 14, then one back to the middle from step 40 to 49.
    w.script->script = [](int step) {
        return HeroPose{Ramp(step, 4, 14, 5.0f) - Ramp(step, 39, 49, 5.0f), StatusHero::run};
    };
    w.pursuer->ReStart(false);
    const float pointX = w.pursuer->pointX;
    EXPECT_FLOAT_EQ(w.pursuerObject->transform().position().x, pointX);
    EXPECT_FLOAT_EQ(w.z(), w.pursuer->pointZNear);

    w.run.Seconds(1.5);
    const auto& heroX = w.script->xAtStep;
    const auto& wanted = w.probe->targetXAtStep;
    ASSERT_GE(wanted.size(), 70u);
    for (std::size_t step = 1; step < wanted.size(); ++step) {
        const float expected = step <= 10 ? pointX : heroX[step - 10] + pointX;
        EXPECT_NEAR(wanted[step], expected, 1e-4f) << "physics step " << step;
    }
    // The blend has carried it back to its lane, beside and behind the hero, and z stayed put.
    EXPECT_NEAR(w.pursuerObject->transform().position().x, pointX, 1e-3f);
    EXPECT_FLOAT_EQ(w.z(), w.pursuer->pointZNear);
}

TEST(PursuerTest, ShowsTheHeroActionTenStepsLateAndRepeatsAJumpUntilItEnds) {
    PursuerWorld w;
    // Jumps from step 20 to 79 (1.2 s, several jump clips long), runs, then falls from step 100 on.
    w.script->script = [](int step) {
        if (step >= 100) return HeroPose{0.0f, StatusHero::fall};
        if (step >= 20 && step < 80) return HeroPose{0.0f, StatusHero::jump};
        return HeroPose{0.0f, StatusHero::run};
    };
    w.pursuer->ReStart(false);
    w.run.Seconds(1.0); // 50 steps: the jump is replayed from step 30
    const auto& action = w.probe->actionAtStep;
    EXPECT_EQ(action[29], StatusHero::run);
    EXPECT_EQ(action[30], StatusHero::jump);
    // The jump clip (0.4 s at the pursuer's speed) ended long ago but starts over while the jump lasts.
    EXPECT_TRUE(w.clips->IsPlaying("Jump"));

    w.run.Seconds(0.8); // to step 90: running again since step 90
    EXPECT_EQ(action[89], StatusHero::jump);
    EXPECT_EQ(action[90], StatusHero::run);
    w.run.Frame();
    EXPECT_TRUE(w.clips->IsPlaying("Run"));

    w.run.Seconds(1.5); // the fall is replayed from step 110; its clip plays once and holds
    EXPECT_EQ(w.pursuer->mesRunAniNow, StatusHero::fall);
    EXPECT_FALSE(w.clips->isPlaying());
}

TEST(PursuerTest, NothingIsRecordedWhilePausedSoTheReplayResumesWhereItStopped) {
    PursuerWorld w;
    // Every step a different x, so each replayed entry tells which recording it was.
    w.script->script = [](int step) { return HeroPose{0.01f * static_cast<float>(step), StatusHero::run}; };
    w.pursuer->ReStart(false);
    const float pointX = w.pursuer->pointX;
    w.run.Seconds(0.6);
    const int recordedBefore = w.script->step;
    ASSERT_GT(recordedBefore, 20);
    EXPECT_EQ(w.pursuer->stepHero.size(), 10u);
    EXPECT_NEAR(w.pursuer->pointNewEnemy.x, 0.01f * static_cast<float>(recordedBefore - 10) + pointX, 1e-4f);

    const float lastWanted = w.pursuer->pointNewEnemy.x;
    for (StatusGame paused : {StatusGame::pause, StatusGame::menu, StatusGame::start}) {
        Modules::statusGame = paused;
        w.run.Seconds(0.2);
        EXPECT_EQ(w.pursuer->stepHero.size(), 10u);
        EXPECT_FLOAT_EQ(w.pursuer->pointNewEnemy.x, lastWanted);
    }

    // The hero's steps while paused were never recorded: the replay goes on with the entry that was
    // next in line, 10 recordings behind, not with where the hero was 10 steps ago.
    Modules::statusGame = StatusGame::play;
    const int resumedAt = w.script->step;
    w.run.Frames(6);
    const int recordedAfter = w.script->step - resumedAt;
    ASSERT_GE(recordedAfter, 1);
    ASSERT_LT(recordedAfter, 10);
    const int replayed = recordedBefore + recordedAfter - 10;
    EXPECT_NEAR(w.pursuer->pointNewEnemy.x, 0.01f * static_cast<float>(replayed) + pointX, 1e-4f);
}

TEST(PursuerTest, DropsBackAtFifteenTimesTheRunSpeedAndHidesOnlyWhenFar) {
    for (float speedGame : {1.0f, 1.4f}) {
        SCOPED_TRACE(speedGame);
        PursuerWorld w;
        Modules::speedGame = speedGame;
        w.pursuer->ReStart(false);
        const float near = w.pursuer->pointZNear;
        const float far = w.pursuer->pointZFar;
        ASSERT_LT(far, near);

        Modules::distanceEnemy = 2;
        w.run.Seconds(0.5);
        EXPECT_NEAR(w.z(), near - 15.0f * speedGame * 0.5f, 15.0f * speedGame * kFrame * 1.01f);
        EXPECT_TRUE(w.shown());

        // Still on the way: shown every frame until the frame it arrives, hidden from then on.
        bool arrived = false;
        for (int frame = 0; frame < 240 && !arrived; ++frame) {
            w.run.Frame();
            arrived = w.z() <= far;
            EXPECT_EQ(w.shown(), !arrived) << "z " << w.z();
        }
        EXPECT_TRUE(arrived);
        EXPECT_FLOAT_EQ(w.z(), far);
        EXPECT_FALSE(w.pursuer->mesMoveNearFar);
    }
}

TEST(PursuerTest, ComingNearOnTheWayBackTurnsRoundAndStaysShown) {
    PursuerWorld w;
    w.pursuer->ReStart(false);
    Modules::distanceEnemy = 2;
    w.run.Seconds(0.4);
    const float turnedAt = w.z();
    EXPECT_LT(turnedAt, w.pursuer->pointZNear - 1.0f);

    Modules::distanceEnemy = 1; // a stumble on the way
    w.run.Frame();
    EXPECT_GT(w.z(), turnedAt);
    EXPECT_TRUE(w.shown());
    w.run.Seconds(1.0);
    EXPECT_FLOAT_EQ(w.z(), w.pursuer->pointZNear);
    EXPECT_TRUE(w.shown());
    EXPECT_FALSE(w.pursuer->mesMoveNearFar);
}

TEST(PursuerTest, StaysHiddenOnTheBonusRoadWhateverTheLevel) {
    PursuerWorld w;
    w.pursuer->ReStart(false);
    Modules::distanceEnemy = 2;
    w.run.Seconds(3.0);
    ASSERT_FALSE(w.shown());

    Modules::useBonus = true;
    Modules::distanceEnemy = 1;
    w.run.Seconds(3.0);
    EXPECT_FLOAT_EQ(w.z(), w.pursuer->pointZNear);
    EXPECT_FALSE(w.shown());
    w.pursuer->ShowMesh();
    EXPECT_FALSE(w.shown());

    Modules::useBonus = false;
    w.pursuer->ShowMesh(); // the hero shows it again when the bonus road ends
    EXPECT_TRUE(w.shown());
}

TEST(PursuerTest, FallsBackFarTimeFarEnemySecondsAfterTheStartAndComesNearAfterAStumble) {
    PursuerWorld w;
    w.hero->ReStart(); // schedules the hero's recovery of the distance
    w.pursuer->ReStart(false);
    const auto timeFar = static_cast<double>(Modules::timeFarEnemy);

    w.run.Seconds(timeFar - 0.1);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_FLOAT_EQ(w.z(), w.pursuer->pointZNear);
    EXPECT_TRUE(w.shown());

    const double travel = (w.pursuer->pointZNear - w.pursuer->pointZFar) / 15.0;
    w.run.Seconds(0.1 + travel + 0.1);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_FLOAT_EQ(w.z(), w.pursuer->pointZFar);
    EXPECT_FALSE(w.shown());

    Modules::distanceEnemy -= 1; // a stumble
    w.run.Frame();
    EXPECT_TRUE(w.shown());
    w.run.Seconds(travel + 0.1);
    EXPECT_FLOAT_EQ(w.z(), w.pursuer->pointZNear);
}

TEST(PursuerTest, CaughtHeroBringsItNearAtOnceWithoutANearFarMove) {
    PursuerWorld w;
    w.pursuer->ReStart(false);
    Modules::distanceEnemy = 2;
    w.run.Seconds(3.0);
    ASSERT_FLOAT_EQ(w.z(), w.pursuer->pointZFar);

    // The catch: the hero falls in the right lane, the run is over, the pursuer is placed near.
    w.hero->statusHero = StatusHero::fallC;
    w.hero->oldPointBefore = glm::vec3(5.0f, 0.0f, 0.0f);
    w.heroObject->transform().setPosition({5.0f, 0.0f, 0.0f});
    Modules::statusGame = StatusGame::over;
    Modules::distanceEnemy = 0;
    const float xBefore = w.pursuerObject->transform().position().x;
    w.pursuer->SetNearFarPoint(false);
    EXPECT_FLOAT_EQ(w.z(), w.pursuer->pointZNear);
    EXPECT_FLOAT_EQ(w.pursuerObject->transform().position().x, xBefore);
    EXPECT_TRUE(w.shown());

    w.run.Frame();
    EXPECT_FALSE(w.pursuer->mesMoveNearFar);
    EXPECT_EQ(w.pursuer->oldDistanceEnemy, 2);
    EXPECT_TRUE(w.clips->IsPlaying("Attack"));
    EXPECT_TRUE(w.pursuer->overGame);
    // It closes in on the fallen hero's lane, right behind it.
    w.run.Seconds(0.5);
    EXPECT_NEAR(w.pursuerObject->transform().position().x, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(w.z(), w.pursuer->pointZNear);
}

TEST(PursuerTest, CrashClipByHowTheHeroFell) {
    struct Case {
        StatusHero hero;
        const char* clip; // nullptr: none
    };
    for (const Case& c : {Case{StatusHero::fallA, "Stan"}, Case{StatusHero::fallB, "Stan"},
                          Case{StatusHero::fallC, "Attack"}, Case{StatusHero::run, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.hero));
        PursuerWorld w;
        w.pursuer->ReStart(false);
        w.run.Frame();
        w.hero->statusHero = c.hero;
        Modules::statusGame = StatusGame::over;
        w.run.Frame();
        EXPECT_EQ(w.pursuer->overGame, c.clip != nullptr);
        if (c.clip != nullptr) {
            EXPECT_TRUE(w.clips->IsPlaying(c.clip));
            EXPECT_EQ(w.pursuer->mesRunAniNow, c.hero);
            // Once per run: the clip is not started over while the run stays over (half a second in, at
            // the pursuer's speed factor 0.75).
            w.run.Seconds(0.5);
            EXPECT_NEAR(w.clips->state(c.clip)->time(), 0.5f * w.pursuer->numEditSpeed, 0.02f);
        } else {
            EXPECT_TRUE(w.clips->IsPlaying("Run"));
        }
    }
}

TEST(PursuerTest, ClipSpeedsAndMenuClipTimes) {
    PursuerWorld w;
    w.pursuer->ReStart(false);
    EXPECT_TRUE(w.clips->IsPlaying("Run"));
    EXPECT_FLOAT_EQ(w.clips->state("Run")->speed(), 0.75f);

    // numEditSpeed × speedMore + speedAdd, capped unless the cap is -1.
    w.pursuer->CallAniNew(w.pursuer->aniJump, StatusHero::jump, false, 4.0f, 0.5f, 1.75f);
    EXPECT_FLOAT_EQ(w.clips->state("Jump")->speed(), 1.75f);
    w.pursuer->CallAniNew(w.pursuer->aniJump, StatusHero::jump, false, 4.0f, 0.5f, -1.0f);
    EXPECT_FLOAT_EQ(w.clips->state("Jump")->speed(), 3.5f);
    EXPECT_EQ(w.pursuer->mesRunAniNow, StatusHero::jump);

    auto twoSeconds = MakeClip("Menu", 2.0f, WrapMode::Once);
    EXPECT_FLOAT_EQ(w.pursuer->CallAniMenu(twoSeconds, 0.5f), 4.0f);
    EXPECT_TRUE(w.clips->IsPlaying("Menu"));
    EXPECT_FLOAT_EQ(w.pursuer->CallAniMenu(twoSeconds, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(w.pursuer->CallAniMenu(nullptr, 1.0f), 0.0f);

    // A missing clip changes nothing, not even the kind last shown.
    w.pursuer->CallAniNew(nullptr, StatusHero::fall, false, 1.0f, 0.0f, -1.0f);
    EXPECT_EQ(w.pursuer->mesRunAniNow, StatusHero::jump);
}

TEST(PursuerTest, WorksWithoutClipPlayerOrHero) {
    PursuerWorld w;
    w.pursuer->aniEnemy.reset();
    Modules::mainCharacter.reset();
    w.pursuer->ReStart(false);
    Modules::distanceEnemy = 2;
    w.run.Seconds(3.0);
    EXPECT_FLOAT_EQ(w.z(), w.pursuer->pointZFar);
    EXPECT_TRUE(w.pursuer->stepHero.empty());
}
