// Jumps and their hangs, rolls, falls, landings and leaving the world.
#include "HeroFixture.h"
#include "platform/physics/Rigidbody.h"

// Drives the hero through jumps, rolls and falls by calling its moves, stepping the world frame by
// frame and reading back height, velocity, collision box, status and clip kind. Modules flags
// switch on the shoes, trampoline, rocket and bonus before the step they affect. Durations are
// counted in frames and multiplied by the world's frame time. Most tests use the flat ground of
// HeroFixture, to which this class adds nothing but a suite name; the falls off a platform build
// their own TestWorld with ground on two levels.
class HeroJumpFixture : public HeroFixture {};

namespace {

// Seconds from the frame the hero reaches its apex to the frame it is released into the fall.
template <class Fixture> float HangAtApex(Fixture& f, TestWorld& world, HeroController& hero) {
    // Until is the public way into the fixture's protected FramesUntil, which a free function
    // cannot call. A jump that does not reach maxHeightJump gives -1 and fails the next check.
    const int rise = f.Until([&] { return hero.transform().position().y >= hero.maxHeightJump; });
    EXPECT_GE(rise, 0);
    int frames = 0;
    // mesStartJump stays true through the hang. The limit of 1000 frames keeps a jump that does
    // not end from blocking the test.
    while (hero.mesStartJump && frames < 1000) {
        world.Frames(1);
        ++frames;
    }
    return static_cast<float>(frames) * world.frameTime();
}

} // namespace

namespace {

// The two pointers name Modules flags to raise, and null leaves a flag alone. A jumper flag also
// switches the launch from MoveUp to JumpHero.
struct HangCase {
    const char* name;
    bool* power;
    bool* jumper;
    float hang;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class HeroHangTest : public HeroJumpFixture, public ::testing::WithParamInterface<HangCase> {};

TEST_P(HeroHangTest, HangsAtTheApexForItsTime) {
    const HangCase& c = GetParam();
    if (c.power != nullptr) *c.power = true;
    if (c.jumper != nullptr) {
        *c.jumper = true;
        hero->JumpHero(); // the trampoline launches the hero itself; a swipe is refused in flight
    } else {
        hero->MoveUp(false);
    }
    ASSERT_TRUE(hero->mesStartJump);
    const float hang = HangAtApex(*this, world, *hero);
    // The hang counts whole frames: it ends on the first frame past its time.
    EXPECT_NEAR(hang, c.hang, 1.5f * world.frameTime());
    EXPECT_TRUE(hero->checkFalling);
}

bool* const kNoFlag = nullptr;
// The last argument builds the test names from HangCase::name, which therefore has to be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Hangs, HeroHangTest,
                         ::testing::Values(HangCase{"Ordinary", kNoFlag, kNoFlag, 0.2f},
                                           HangCase{"PowerShoes", &Modules::usePower, kNoFlag, 0.5f},
                                           HangCase{"Trampoline", kNoFlag, &Modules::useJumper, 2.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroJumpFixture, OrdinaryJumpRisesFiveAndLandsWellUnderASecond) {
    const float startY = Position().y;
    hero->MoveUp(false);
    EXPECT_EQ(hero->statusHero, StatusHero::jump);
    EXPECT_FLOAT_EQ(hero->maxHeightJump, startY + 5.0f);
    EXPECT_FALSE(hero->body()->useGravity());
    float top = startY;
    int frames = 0;
    bool fell = false;
    while (frames < 120) {
        world.Frames(1);
        ++frames;
        top = std::max(top, Position().y);
        fell = fell || hero->checkFalling;
        // checkFalling is false both during the rise and after the landing. The remembered fell
        // tells them apart; without it the loop would stop on its first frame.
        if (fell && !hero->checkFalling) break; // landed
    }
    EXPECT_NEAR(top, startY + 5.0f, 1e-3f);
    EXPECT_TRUE(fell);
    EXPECT_FALSE(hero->checkFalling);
    EXPECT_LT(frames * world.frameTime(), 0.9f);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_TRUE(hero->body()->useGravity());
}

TEST_F(HeroJumpFixture, JumpWhileAJumpClipIsTheLastStartedIsQueuedUntilTheRunClipReturns) {
    hero->MoveUp(false);
    world.Frames(3);
    hero->MoveUp(true);
    // 3 marks a queued jump, as 4 marks a queued roll in the roll test, and 0 an empty queue.
    EXPECT_EQ(hero->addMoreMove, 3);
    // After the landing the run clip returns and the queued jump goes off.
    ASSERT_GE(FramesUntil([&] { return hero->checkFalling; }, 120), 0);
    // The wait for the fall has to come first: mesStartJump is still true from the first jump
    // until then, so this wait would otherwise end at once.
    ASSERT_GE(FramesUntil([&] { return hero->mesStartJump; }, 120), 0);
    EXPECT_EQ(hero->addMoreMove, 0);
}

TEST_F(HeroJumpFixture, PowerShoesUnderALowCeilingRiseOnlyTheOrdinaryHeight) {
    world.AddCeiling(0, 9.0f); // 9 < 7 + 3.6 above the hero's feet
    Modules::usePower = true;
    hero->MoveUp(false);
    EXPECT_FLOAT_EQ(hero->maxHeightJump, Position().y + hero->jumpNormalHeight);
    const float hang = HangAtApex(*this, world, *hero);
    EXPECT_NEAR(hang, 0.5f, 1.5f * world.frameTime()); // still the shoes' hang
}

TEST_F(HeroJumpFixture, PowerShoesUnderAHighCeilingRiseTheirHeight) {
    // 11 clears the 7 + 3.6 = 10.6 that the shoes' jump needs, so the full height is allowed.
    world.AddCeiling(0, 11.0f);
    Modules::usePower = true;
    hero->MoveUp(false);
    EXPECT_FLOAT_EQ(hero->maxHeightJump, Position().y + hero->jumpPowerHeight);
}

TEST_F(HeroJumpFixture, RiseDampingGrowsPerFrameUpToItsCap) {
    Modules::useRocket = true;
    hero->JumpHero();
    world.Frames(10);
    // 1.1 after 10 frames fits a start at 1 with 0.01 added per frame. After 70 frames that would
    // be 1.7, so the 1.5 below is the cap.
    EXPECT_NEAR(hero->timeBeginJump, 1.1f, 1e-4f);
    world.Frames(60);
    EXPECT_FLOAT_EQ(hero->timeBeginJump, 1.5f);
}

TEST_F(HeroJumpFixture, RollHalvesTheBoxAndRestoresItWhenItsClipEnds) {
    const float scaleY = BoxScaleY();
    const float offsetY = BoxOffsetY();
    hero->MoveDown(false);
    EXPECT_TRUE(hero->isDown);
    // Scale and offset are halved together: a box reaching from the hero's origin upwards keeps
    // its base there and loses its upper half.
    EXPECT_FLOAT_EQ(BoxScaleY(), scaleY * 0.5f);
    EXPECT_FLOAT_EQ(BoxOffsetY(), offsetY * 0.5f);
    EXPECT_TRUE(AniKindIn(hero->mesAniRunNow, TypeAniRun::downNormal, TypeAniRun::downSkisMagnet));
    const int frames = FramesUntil([&] { return !hero->isDown; }, 240);
    ASSERT_GE(frames, 0);
    EXPECT_NEAR(frames * world.frameTime(), 0.7f, 0.05f); // the roll lasts as long as its clip
    EXPECT_FLOAT_EQ(BoxScaleY(), scaleY);
    EXPECT_FLOAT_EQ(BoxOffsetY(), offsetY);
    EXPECT_TRUE(AniKindIn(hero->mesAniRunNow, TypeAniRun::runNormal, TypeAniRun::runJumper));

    // A second roll while rolling is refused, or queued when asked: it starts the frame the first ends.
    hero->MoveDown(false);
    hero->MoveDown(false);
    EXPECT_EQ(hero->addMoreMove, 0);
    hero->MoveDown(true);
    EXPECT_EQ(hero->addMoreMove, 4);
    // Both rolls count as one stretch, 2 × 0.7 = 1.4 seconds. A single frame standing up in
    // between would end the wait at about 0.7.
    const int both = FramesUntil([&] { return !hero->isDown; }, 240);
    EXPECT_NEAR(both * world.frameTime(), 1.4f, 0.07f);
    EXPECT_EQ(hero->addMoreMove, 0);
    EXPECT_FLOAT_EQ(BoxScaleY(), scaleY);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}

TEST_F(HeroJumpFixture, SwipeDownInTheAirEndsTheJumpWithAHardPush) {
    hero->MoveUp(false);
    world.Frames(5);
    ASSERT_TRUE(hero->mesStartJump);
    const float y = Position().y;
    ASSERT_GT(y, 1.0f);
    hero->MoveDown(false);
    // No frame has passed since MoveDown, so the jump has to end inside the call and not at the
    // next update.
    EXPECT_FALSE(hero->mesStartJump);
    EXPECT_TRUE(hero->doneJumpHero);
    EXPECT_TRUE(hero->isDown);
    EXPECT_FLOAT_EQ(BoxScaleY(), hero->originScaleY * 0.5f);
    // 20 × speedGame × numSpeedAct downwards, at once.
    EXPECT_NEAR(hero->body()->velocity().y, -20.0f * Modules::speedGame * hero->numSpeedAct, 1e-3f);
    world.Frames(2);
    EXPECT_LT(Position().y, y);
}

TEST(HeroFall, LaneMoveOntoNothingFallsAndTheLandingReturnsToRun) {
    // A high platform under the middle lane only; lower ground everywhere.
    TestWorld w;
    // The platform reaches from x = -2 to 2 with its top at -0.5 + 0.5 = 0, so beyond its edge the
    // next ground is 8 lower.
    w.AddGroundBox({0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 40.0f});
    w.AddGround(-40.0f, 200.0f, -8.0f);
    HeroController& h = w.AddHero();
    Modules::gameGuide = "NO";
    w.StartRun();
    w.Settle();
    h.MoveLeft(false);
    int frames = 0;
    while (!h.doneMoveLeftRight && frames++ < 60)
        w.Frames(1);
    EXPECT_TRUE(h.checkFalling);
    EXPECT_EQ(h.statusHero, StatusHero::fall);
    EXPECT_EQ(h.mesAniRunNow, TypeAniRun::fallNormal);
    frames = 0;
    while (h.checkFalling && frames++ < 240)
        w.Frames(1);
    EXPECT_FALSE(h.checkFalling);
    EXPECT_EQ(h.statusHero, StatusHero::run);
    EXPECT_NEAR(h.transform().position().y, -8.0f, 0.1f);
}

TEST(HeroFall, WalkingOffTheEndOfAPlatformFalls) {
    // The platform scrolls towards the hero like a track piece and runs out under it.
    TestWorld w;
    // The platform covers z from -1 to 9. At 20 units a second its far end passes z = 0 after 9 /
    // 20 = 0.45 seconds.
    engine::GameObject& platform = w.AddGroundBox({0.0f, -0.5f, 4.0f}, {16.0f, 1.0f, 10.0f});
    w.AddGround(-40.0f, 200.0f, -8.0f);
    HeroController& h = w.AddHero();
    Modules::gameGuide = "NO";
    w.StartRun();
    w.Settle();
    ASSERT_EQ(h.checkEnterExitCol, platform.instanceId()); // the contact handling saw it underfoot
    ASSERT_EQ(h.statusHero, StatusHero::run);
    int frames = 0;
    while (h.statusHero != StatusHero::fall && frames++ < 120) {
        platform.transform().Translate({0.0f, 0.0f, -20.0f * w.frameTime()});
        w.Frames(1);
    }
    EXPECT_EQ(h.statusHero, StatusHero::fall);
    EXPECT_TRUE(h.checkFalling);
    frames = 0;
    while (h.checkFalling && frames++ < 240)
        w.Frames(1);
    EXPECT_EQ(h.statusHero, StatusHero::run);
}

TEST_F(HeroJumpFixture, LeavingTheWorldEndsTheRun) {
    struct Exit {
        const char* what;
        glm::vec3 at;
    };
    for (const Exit& e : {Exit{"below", {0.0f, -51.0f, 0.0f}}, Exit{"left", {-10.5f, 0.0f, 0.0f}},
                          Exit{"right", {10.5f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(e.what);
        // The exit before leaves the game over and the view flag false; without this reset the
        // later cases would pass without ending anything.
        Modules::statusGame = StatusGame::play;
        Modules::startViewOnline = true;
        hero->transform().setPosition(e.at);
        hero->RemoveForceHero(false);
        world.Frames(1);
        EXPECT_EQ(Modules::statusGame, StatusGame::over);
        EXPECT_FALSE(Modules::startViewOnline);
        hero->transform().setPosition({0.0f, 0.5f, 0.0f});
    }
}

TEST_F(HeroJumpFixture, FallingOffTheBonusRoadIsNotTheEndOfTheRun) {
    Modules::useBonus = true;
    hero->transform().setPosition({0.0f, -6.0f, 0.0f});
    world.Frames(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(HeroJumpFixture, GroundUnderTheMiddleLaneSkipsObstaclesOnTop) {
    world.AddBarrier(TypeBarrier::normal, 0, 0.0f, {3.0f, 2.0f, 3.0f}, 20.0f); // floating above the hero
    EXPECT_NEAR(hero->GetGroundNear(), 0.0f, 1e-4f);
    // With no ground at all the answer is 0, the same as for ground at height 0. The third world
    // therefore has its ground at 3, which cannot be mistaken for that fallback.
    TestWorld empty;
    HeroController& h = empty.AddHero();
    EXPECT_FLOAT_EQ(h.GetGroundNear(), 0.0f);
    TestWorld raised;
    raised.AddGround(-10.0f, 10.0f, 3.0f);
    HeroController& r = raised.AddHero();
    r.transform().setPosition({0.0f, 4.0f, 0.0f});
    EXPECT_NEAR(r.GetGroundNear(), 3.0f, 1e-4f);
}

TEST_F(HeroJumpFixture, CeilingWatchAllowsTheHoverbikeOnlyInTheOpen) {
    hero->CheckCeintBlock();
    EXPECT_TRUE(Modules::allowUseHoverbike);
    engine::GameObject& roof = world.AddCeiling(0, 6.0f, "KRV-Terrain");
    hero->CheckCeintBlock();
    EXPECT_FALSE(Modules::allowUseHoverbike);
    // The flag keeps its last value: a roof that counted as open sky would have turned it back to
    // true.
    roof.setLayer("Default"); // scenery on the default layer changes nothing
    hero->CheckCeintBlock();
    EXPECT_FALSE(Modules::allowUseHoverbike);
}

} // namespace
