// The clip choice by run kind, the clip speeds, the predicates, and the rig's clips themselves.
#include "HeroFixture.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "run/animation/HeroClipChoice.h"
#include "run/pursuer/EnemyController.h"
#include "scenes/characters/CharacterClips.h"
#include "scenes/characters/CharacterRig.h"

#include <set>

namespace {

using T = TypeAniRun;

// Takes the first playing state among the plain run, left and right clips, then in the two jump
// lists. hero.aniHero and the three single clips must be set, because they are dereferenced here.
// Clips of other kinds, such as rolls or falls, are not searched and give -1, which matches no
// expected speed.
float PlayingSpeed(HeroController& hero) {
    engine::Animation& player = *hero.aniHero;
    // The clip last started is the one playing; find its state by the kind's clip.
    for (const auto* clip : {&hero.aniRunNormal, &hero.aniLeftNormal, &hero.aniRightNormal}) {
        if (const engine::AnimationState* state = player.state((*clip)->name());
            state && player.IsPlaying(state->name()))
            return state->speed();
    }
    for (const auto* list : {&hero.aniJumpNormal, &hero.aniJumpPower}) {
        for (const auto& clip : *list)
            if (const engine::AnimationState* state = player.state(clip->name());
                state && player.IsPlaying(state->name()))
                return state->speed();
    }
    return -1.0f;
}

// A clip's speed is the action factor 3 times the clip's own factor, the speedMore checked in
// SideAndJumpClipsByRunKind. The side clip's 0.75 gives 2.25 and the jump clip's 1.75 gives 5.25.
// Both lie above the 1.75 at which the run clip is cut, so that cap does not apply to them.
TEST_F(HeroFixture, ClipSpeedsFollowTheActionFactorsAndTheCap) {
    // Running: 3 × 1 + 0 capped at 1.75.
    hero->ReStart();
    EXPECT_EQ(hero->mesAniRunNow, T::runNormal);
    EXPECT_FLOAT_EQ(PlayingSpeed(*hero), 1.75f);
    hero->MoveLeft(false);
    EXPECT_EQ(hero->mesAniRunNow, T::moveNormalLeft);
    EXPECT_FLOAT_EQ(PlayingSpeed(*hero), 2.25f);
    EXPECT_GE(FramesUntil([&] { return hero->doneMoveLeftRight; }), 0);
    hero->MoveUp(false);
    EXPECT_TRUE(hero->mesAniRunNow == T::jumpNormal);
    EXPECT_FLOAT_EQ(PlayingSpeed(*hero), 5.25f);
}

// The power jump's own factor is 2, so the speed is 3 × 2 = 6. usePower has to be set before
// MoveUp, which picks the clip at once: the kind is checked without a frame in between.
TEST_F(HeroFixture, PowerShoeJumpClipLoopsAtSix) {
    Modules::usePower = true;
    hero->MoveUp(false);
    EXPECT_EQ(hero->mesAniRunNow, T::jumpPower);
    EXPECT_FLOAT_EQ(PlayingSpeed(*hero), 6.0f);
    for (const auto& clip : hero->aniJumpPower) {
        const engine::AnimationState* state = hero->aniHero->state(clip->name());
        if (state != nullptr && hero->aniHero->IsPlaying(clip->name())) {
            EXPECT_EQ(state->wrapMode(), engine::WrapMode::Loop);
        }
    }
}

// Covers two ways a clip can fail to start: a missing clip, then a missing player. Neither may
// change mesAniRunNow, since the predicates answer from it and would otherwise speak of a clip
// that never started.
TEST_F(HeroFixture, MissingClipLeavesTheLastKindInForce) {
    hero->ReStart();
    hero->aniLeftNormal.reset();
    hero->MoveLeft(false);
    EXPECT_TRUE(hero->mesStartMove); // the move goes on without its clip
    EXPECT_EQ(hero->mesAniRunNow, T::runNormal);
    // From here the clips passed in exist but the player does not, so CallAniNew has to give up
    // before it stores fallNormal, and CallAniMenu has no time to report.
    hero->aniHero.reset();
    hero->CallAniNew(hero->aniFallNormal, T::fallNormal, false, 1.0f, 0.0f, -1.0f);
    EXPECT_EQ(hero->mesAniRunNow, T::runNormal);
    EXPECT_FLOAT_EQ(hero->CallAniMenu(hero->aniIdleMenu, 1.0f, true), 0.0f);
}

// The playing time is length divided by speed: 2 / 0.5 = 4 seconds and 2 / 2 = 1 second. Speed 0
// is answered with 0 in place of a division by zero.
TEST_F(HeroFixture, MenuClipReturnsItsPlayingTime) {
    auto clip = std::make_shared<engine::AnimationClip>("TwoSeconds", 2.0f);
    const TypeAniRun before = hero->mesAniRunNow;
    EXPECT_FLOAT_EQ(hero->CallAniMenu(clip, 0.5f, false), 4.0f);
    EXPECT_FLOAT_EQ(hero->CallAniMenu(clip, 2.0f, true), 1.0f);
    EXPECT_FLOAT_EQ(hero->CallAniMenu(clip, 0.0f, true), 0.0f); // a clip held still has no end
    EXPECT_EQ(hero->mesAniRunNow, before);                      // menu clips are not run kinds
}

// Sets the kind and the Modules flags by hand and asks the predicates directly, so a
// HeroController without a TestWorld or the rig's clips is enough.
TEST(HeroClipPredicates, AnswerForTheLastStartedKindAndTheFlights) {
    // Modules is shared by the whole test program, so flags left by an earlier test would change
    // the answers.
    Modules::RestoreInitialValues();
    HeroController hero;
    struct Case {
        T kind;
        bool runBasic, returnRun, jump;
    };
    // The rows separate three rules. A basic run is true here for runNormal and runJumper but not
    // for none or runBonus. Returning to the run is refused during jumps and falls. A new jump is
    // refused during jumps but allowed during falls.
    const Case cases[] = {
        {T::none, false, true, true},           {T::runNormal, true, true, true},
        {T::runJumper, true, true, true},       {T::runBonus, false, true, true},
        {T::jumpNormal, false, false, false},   {T::jumpSkisMagnetPower, false, false, false},
        {T::fallNormal, false, false, true},    {T::fallJumper, false, false, true},
        {T::moveNormalLeft, false, true, true}, {T::downNormal, false, true, true},
        {T::callSkis, false, true, true},       {T::dieCatch, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        hero.mesAniRunNow = c.kind;
        EXPECT_EQ(hero.CheckAniRunBasic(), c.runBasic);
        EXPECT_EQ(hero.CheckAniAllowReturnRun(), c.returnRun);
        EXPECT_EQ(hero.CheckAniAllowJump(), c.jump);
    }
    hero.mesAniRunNow = T::runNormal;
    EXPECT_TRUE(hero.CheckAniAllowDown());
    EXPECT_TRUE(hero.CheckAniAllowSkis());
    // One flag is raised at a time and lowered again, which shows that each flight refuses jump,
    // roll and skis by itself. The kind stays runNormal, which allowed all three before.
    for (bool* flight : {&Modules::useJumper, &Modules::useRocket, &Modules::useCable}) {
        *flight = true;
        EXPECT_FALSE(hero.CheckAniAllowJump());
        EXPECT_FALSE(hero.CheckAniAllowDown());
        EXPECT_FALSE(hero.CheckAniAllowSkis());
        *flight = false;
    }
    // Skis already in use refuse a second call for skis but, unlike a flight, still allow a roll.
    Modules::useSkis = true;
    EXPECT_FALSE(hero.CheckAniAllowSkis());
    EXPECT_TRUE(hero.CheckAniAllowDown());
    Modules::RestoreInitialValues();
}

// Asks the choice functions directly, without playing anything. They choose among the clips held
// by the hero, so FillHeroClips has to come first.
TEST(HeroClipChoice, SideAndJumpClipsByRunKind) {
    Modules::RestoreInitialValues();
    HeroController hero;
    FillHeroClips(hero, HeroLookDefault());
    struct Side {
        T run, left, right;
    };
    for (const Side& s : {Side{T::runNormal, T::moveNormalLeft, T::moveNormalRight},
                          Side{T::runMagnet, T::moveMagnetLeft, T::moveMagnetRight},
                          Side{T::runSkis, T::moveSkisLeft, T::moveSkisRight},
                          Side{T::runSkisMagnet, T::moveSkisMagnetLeft, T::moveSkisMagnetRight},
                          Side{T::runRocket, T::moveRocketLeft, T::moveRocketRight},
                          Side{T::runRocketMagnet, T::moveRocketMagnetLeft, T::moveRocketMagnetRight},
                          Side{T::runCable, T::moveCableLeft, T::moveCableRight},
                          Side{T::runCableMagnet, T::moveCableMagnetLeft, T::moveCableMagnetRight}}) {
        SCOPED_TRACE(static_cast<int>(s.run));
        const HeroClipChoice left = hero_clips::SideClip(hero, s.run, true);
        const HeroClipChoice right = hero_clips::SideClip(hero, s.run, false);
        EXPECT_EQ(left.kind, s.left);
        EXPECT_EQ(right.kind, s.right);
        EXPECT_FLOAT_EQ(left.speedMore, 0.75f);
        EXPECT_FALSE(left.loop);
        // The hoverbike draws from a list; the others have one clip.
        EXPECT_EQ(left.list != nullptr, s.run == T::runCable || s.run == T::runCableMagnet);
    }
    // A trampoline flight and the bonus run have no side clip, and the choice says so through
    // plays() instead of offering another kind's clip.
    EXPECT_FALSE(hero_clips::SideClip(hero, T::runJumper, true).plays());
    EXPECT_FALSE(hero_clips::SideClip(hero, T::runBonus, false).plays());

    struct Jump {
        T run;
        bool power;
        T kind;
        bool loop;
        float speed;
    };
    // Power makes the jump clip loop and raises its factor from 1.75 to 2, but not on skis: there
    // it changes the kind while the clip still does not loop and keeps 1.75.
    for (const Jump& j : {Jump{T::runNormal, false, T::jumpNormal, false, 1.75f},
                          Jump{T::runNormal, true, T::jumpPower, true, 2.0f},
                          Jump{T::runMagnet, false, T::jumpMagnet, false, 1.75f},
                          Jump{T::runMagnet, true, T::jumpMagnetPower, true, 2.0f},
                          Jump{T::runSkis, true, T::jumpSkisPower, false, 1.75f},
                          Jump{T::runSkisMagnet, false, T::jumpSkisMagnet, false, 1.75f},
                          Jump{T::runSkisMagnet, true, T::jumpSkisMagnetPower, false, 1.75f}}) {
        SCOPED_TRACE(static_cast<int>(j.kind));
        const HeroClipChoice c = hero_clips::JumpClip(hero, j.run, j.power);
        EXPECT_EQ(c.kind, j.kind);
        EXPECT_EQ(c.loop, j.loop);
        EXPECT_FLOAT_EQ(c.speedMore, j.speed);
        // The test stops on a null list, which the next line would dereference. An empty list
        // would leave no clip to draw.
        ASSERT_NE(c.list, nullptr);
        EXPECT_FALSE(c.list->empty());
    }
    // Only the plain flights fall with their own clip.
    EXPECT_EQ(hero_clips::FlightEndClip(hero, T::runRocket).kind, T::fallRocket);
    EXPECT_EQ(hero_clips::FlightEndClip(hero, T::runCable).kind, T::fallCable);
    EXPECT_EQ(hero_clips::FlightEndClip(hero, T::runJumper).kind, T::fallJumper);
    EXPECT_FALSE(hero_clips::FlightEndClip(hero, T::runRocketMagnet).plays());
    // The bonus kind has no running clip to return to.
    EXPECT_FALSE(hero_clips::RunClip(hero, T::runBonus).plays());
    const HeroClipChoice run = hero_clips::RunClip(hero, T::runSkis);
    EXPECT_TRUE(run.loop);
    EXPECT_FLOAT_EQ(run.maxSpeed, Modules::maxSpeedAni);
}

// Skis and magnet are independent parts of a kind, so adding or removing one keeps the other:
// runMagnet becomes runSkisMagnet and goes back to runMagnet. A rocket flight does not take skis
// and comes back unchanged.
TEST(HeroClipChoice, RunKindChanges) {
    using namespace hero_clips;
    EXPECT_EQ(RunKindSkisStart(T::runNormal), T::runSkis);
    EXPECT_EQ(RunKindSkisStart(T::runMagnet), T::runSkisMagnet);
    EXPECT_EQ(RunKindSkisStart(T::runRocket), T::runRocket);
    EXPECT_EQ(RunKindSkisEnd(T::runSkisMagnet), T::runMagnet);
    EXPECT_EQ(RunKindSkisEnd(T::runSkis), T::runNormal);
    for (auto [plain, magnet] :
         {std::pair{T::runNormal, T::runMagnet}, std::pair{T::runSkis, T::runSkisMagnet},
          std::pair{T::runRocket, T::runRocketMagnet}, std::pair{T::runCable, T::runCableMagnet}}) {
        EXPECT_EQ(RunKindMagnetStart(plain), magnet);
        EXPECT_EQ(RunKindMagnetEnd(magnet), plain);
    }
    // A magnet during a trampoline flight leaves the kind; the landing picks the magnet up.
    EXPECT_EQ(RunKindMagnetStart(T::runJumper), T::runJumper);
    // The first argument stands for skis and the second for the magnet. The kind of the flight is
    // not passed in, so the landing kind follows from what the hero has at that moment.
    EXPECT_EQ(RunKindAfterFlight(false, true), T::runMagnet);
    EXPECT_EQ(RunKindAfterFlight(true, true), T::runSkisMagnet);
    EXPECT_EQ(RunKindAfterFlight(true, false), T::runSkis);
    EXPECT_EQ(RunKindAfterFlight(false, false), T::runNormal);
}

// Every clip the rig gives names only bones the rig has, has a length, and every list holds a clip.
TEST(CharacterClips, EveryKindThatCanOccurHasAClipOverTheRigsBones) {
    TestWorld world;
    HeroController& hero = world.AddHero();
    // The clips are listed by hand, so a clip field added to HeroController is checked only once
    // it is entered here or in the lists below.
    const std::vector<HeroController::Clip> clips = {hero.aniRunNormal,
                                                     hero.aniRunMagnet,
                                                     hero.aniRunSkis,
                                                     hero.aniRunSkisMagnet,
                                                     hero.aniRunRocket,
                                                     hero.aniRunRocketMagnet,
                                                     hero.aniRunJumper,
                                                     hero.aniRunCable,
                                                     hero.aniRunCableMagnet,
                                                     hero.aniRunBonus,
                                                     hero.aniLeftNormal,
                                                     hero.aniRightNormal,
                                                     hero.aniLeftMagnet,
                                                     hero.aniRightMagnet,
                                                     hero.aniLeftSkis,
                                                     hero.aniRightSkis,
                                                     hero.aniLeftSkisMagnet,
                                                     hero.aniRightSkisMagnet,
                                                     hero.aniLeftRocket,
                                                     hero.aniRightRocket,
                                                     hero.aniLeftRocketMagnet,
                                                     hero.aniRightRocketMagnet,
                                                     hero.aniLeftSkisWall,
                                                     hero.aniRightSkisWall,
                                                     hero.aniLeftSkisWallMagnet,
                                                     hero.aniRightSkisWallMagnet,
                                                     hero.aniFallNormal,
                                                     hero.aniFallMagnet,
                                                     hero.aniFallSkis,
                                                     hero.aniFallSkisMagnet,
                                                     hero.aniFallRocket,
                                                     hero.aniFallJumper,
                                                     hero.aniFallCable,
                                                     hero.aniDieFront,
                                                     hero.aniDieBack,
                                                     hero.aniDieBackScene,
                                                     hero.aniDieCatch,
                                                     hero.aniMoveUp,
                                                     hero.aniDriver,
                                                     hero.aniMoveDown,
                                                     hero.aniIdleMenu,
                                                     hero.aniActionMenu,
                                                     hero.aniOhNoMenu,
                                                     hero.aniSideLeft,
                                                     hero.aniSideRight,
                                                     hero.aniCallSkis};
    const std::vector<const HeroController::ClipList*> lists = {
        &hero.aniJumpNormal, &hero.aniJumpPower,     &hero.aniJumpMagnet,      &hero.aniJumpMagnetPower,
        &hero.aniJumpSkis,   &hero.aniJumpSkisPower, &hero.aniJumpSkisMagnet,  &hero.aniJumpSkisMagnetPower,
        &hero.aniDownNormal, &hero.aniDownMagnet,    &hero.aniDownSkis,        &hero.aniDownSkisMagnet,
        &hero.aniLeftCable,  &hero.aniRightCable,    &hero.aniLeftCableMagnet, &hero.aniRightCableMagnet};
    std::vector<HeroController::Clip> all = clips;
    for (const auto* list : lists) {
        // An empty list adds nothing to all and would slip through the loop below unnoticed.
        EXPECT_FALSE(list->empty());
        all.insert(all.end(), list->begin(), list->end());
    }
    std::set<std::string> names;
    for (const auto& clip : all) {
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->name());
        // The player finds a state by clip name, as PlayingSpeed does, so two clips with one name
        // could not be told apart. Single clips and lists go into one set, so a clip shared
        // between two kinds fails as well.
        EXPECT_TRUE(names.insert(clip->name()).second) << "clip names address clips in the player";
        EXPECT_GT(clip->length(), 0.0f);
        EXPECT_GE(clip->tracks().size(), 10u);
        // A track refers to its bone by name, so a misspelt or renamed bone shows up only when it
        // is searched for below the hero's object.
        for (const auto& track : clip->tracks())
            EXPECT_NE(hero.gameObject().FindDescendant(track.bone), nullptr) << track.bone;
    }
}

TEST(CharacterClips, ClipsMoveTheNamedBones) {
    TestWorld world;
    HeroController& hero = world.AddHero();
    world.StartRun();
    engine::GameObject* leg = hero.gameObject().FindDescendant(rig_bones::kLegLeft);
    ASSERT_NE(leg, nullptr);
    std::set<int> angles;
    for (int i = 0; i < 30; ++i) {
        world.Frames(1);
        // Angles are cut to whole degrees before they enter the set, so 12.1 and 12.9 count once
        // and tiny jitter does not pass for a swing.
        angles.insert(static_cast<int>(leg->transform().localEulerAngles().x));
    }
    EXPECT_GT(angles.size(), 5u); // the running clip swings the leg
}

// The pursuer's tracks are looked up below its own object, so a bone that exists just in the
// hero's rig fails. Length, number of tracks and unique names are not checked here.
TEST(CharacterClips, PursuerHasEveryClipOverItsOwnRig) {
    TestWorld world;
    world.AddHero();
    EnemyController& pursuer = world.AddPursuer();
    for (const auto& clip : {pursuer.aniRun, pursuer.aniJump, pursuer.aniFall, pursuer.aniStan,
                             pursuer.aniAttack, pursuer.aniIdleStart}) {
        ASSERT_TRUE(clip);
        for (const auto& track : clip->tracks())
            EXPECT_NE(pursuer.gameObject().FindDescendant(track.bone), nullptr) << track.bone;
    }
}

} // namespace
