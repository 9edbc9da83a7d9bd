/*
 * Drives single boxes with rigid bodies through fixed physics steps and compares their motion with
 * hand-worked values. Each test builds its boxes, gives them a push, a velocity or a new
 * transform, runs steps and then reads back both the transform and the body, which have to agree.
 * Most tests advance by whole steps; the last two feed in frames of 1/60 s, which do not match the
 * step length. The world has no floor unless a test adds one. Tolerances leave room for stepped
 * motion differing a little from the exact curve.
 */
#include "PhysicsFixture.h"

namespace physics_test {

using BodyMotionTest = PhysicsTest;

TEST_F(BodyMotionTest, FallingBoxFollowsGravityLandsAndRests) {
    Ground();
    GameObject& crate = Box("Crate", {0.0f, 5.0f, 0.0f}, glm::vec3(1.0f));
    Rigidbody& body = Body(crate);
    Steps(25); // half a second of free fall: 5 - g t² / 2
    // The exact curve gives 3.77. Stepping updates the speed before the position, so 25 steps fall
    // about 0.05 further, well within the tolerance.
    EXPECT_NEAR(crate.transform().position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.15f);
    EXPECT_NEAR(body.velocity().y, -9.81f * 0.5f, 0.1f);
    Steps(150);
    // A box of side 1 at rest on the ground has its centre half a unit up.
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 0.05f);
}

TEST_F(BodyMotionTest, VelocityChangeGivesTheJumpApexAndAirTime) {
    GameObject& hero = Box("Hero", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
    Rigidbody& body = Body(hero);
    const float launch = 9.81f; // apex v²/2g = 4.905 after 1 s, back down after 2 s
    body.AddForce({0.0f, launch, 0.0f}, ForceMode::VelocityChange);
    EXPECT_FLOAT_EQ(body.velocity().y, launch) << "a velocity change acts at once";
    float apex = 0.0f;
    int apexStep = 0;
    int landStep = 0;
    // There is no ground here: landing means coming back to the starting height. The cap of 150
    // steps is 3 s, and a box that never came back would leave landStep at 0 and fail the last
    // check.
    for (int step = 1; step <= 150 && landStep == 0; ++step) {
        Steps(1);
        const float y = hero.transform().position().y;
        if (y > apex) {
            apex = y;
            apexStep = step;
        }
        if (step > 1 && y <= 0.0f) landStep = step;
    }
    // The stepped path peaks near 4.81, a little under the exact 4.905, hence the tolerance.
    EXPECT_NEAR(apex, launch * launch / (2.0f * 9.81f), 0.15f);
    EXPECT_NEAR(apexStep * kStep, 1.0f, 0.05f);
    EXPECT_NEAR(landStep * kStep, 2.0f, 0.05f);
}

TEST_F(BodyMotionTest, ForceModesScaleByMassAsTheyShould) {
    struct Case {
        ForceMode mode;
        float expectedVelocity; // after one step, mass 2, vector 4 along x
    };
    // With steps of 0.02 s the four speeds are 0.04, 0.08, 2 and 4. Force and Acceleration act
    // over the step's time, Impulse and VelocityChange at once; only Force and Impulse are divided
    // by the mass.
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 4.0f * kStep},
        {ForceMode::Impulse, 4.0f / 2.0f},
        {ForceMode::VelocityChange, 4.0f},
    };
    physics.setGravity(glm::vec3(0.0f));
    for (const Case& c : cases) {
        GameObject& object = Box("Puck", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
        Rigidbody& body = Body(object);
        body.setMass(2.0f);
        body.AddForce({4.0f, 0.0f, 0.0f}, c.mode);
        Steps(1);
        EXPECT_NEAR(body.velocity().x, c.expectedVelocity, 1e-4f) << static_cast<int>(c.mode);
        // The next puck starts at the same place, so this one has to be gone, with a step in
        // between, or the two would collide.
        world.Destroy(object);
        Steps(1);
    }
}

TEST_F(BodyMotionTest, GravityCanBeSwitchedOffPerBody) {
    GameObject& floating = Box("Floating", {0.0f, 3.0f, 0.0f}, glm::vec3(1.0f));
    Rigidbody& body = Body(floating);
    body.setUseGravity(false);
    Steps(20);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 3.0f);
    body.setUseGravity(true);
    Steps(20);
    // 20 steps are 0.4 s, a fall of about 0.8 to roughly 2.2.
    EXPECT_LT(floating.transform().position().y, 2.5f);
}

TEST_F(BodyMotionTest, MovingTheTransformMovesTheBodyAndKeepsItsFall) {
    GameObject& hero = Box("Hero", {0.0f, 10.0f, 0.0f}, glm::vec3(1.0f));
    Rigidbody& body = Body(hero);
    Steps(10);
    const float fallSpeed = body.velocity().y;
    // Game code steps the hero sideways, as a lane change does, and pins z.
    const glm::vec3 at = hero.transform().position();
    // Writing back the current height leaves the fall alone; only x changes. The body takes the
    // new place over at the next step.
    hero.transform().setPosition({5.0f, at.y, 0.0f});
    Steps(1);
    EXPECT_NEAR(body.position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(hero.transform().position().x, 5.0f, 1e-4f);
    // After ten steps the speed is about -1.96. Had the move reset it, one step of gravity would
    // give only about -0.2 and this would fail.
    EXPECT_LT(body.velocity().y, fallSpeed) << "still falling, faster";
    EXPECT_LT(hero.transform().position().y, at.y);
}

TEST_F(BodyMotionTest, KinematicBodyFollowsItsTransformOnly) {
    GameObject& hero = Box("Hero", {0.0f, 2.0f, 0.0f}, glm::vec3(1.0f));
    Rigidbody& body = Body(hero);
    body.setIsKinematic(true);
    body.AddForce({0.0f, 50.0f, 0.0f}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_FLOAT_EQ(hero.transform().position().y, 2.0f) << "neither gravity nor forces move it";
    hero.transform().setPosition({0.0f, 6.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(body.position().y, 6.0f, 1e-5f);
    // Moving 4 units within one step of 0.02 s reads as 200 units a second.
    EXPECT_NEAR(body.velocity().y, 4.0f / kStep, 1e-2f) << "its velocity describes the move";
}

TEST_F(BodyMotionTest, LeavingKinematicModeTakesTheVelocityGivenRightAfter) {
    // The hero's landing from a flight: not kinematic again, then a push down.
    GameObject& hero = Box("Hero", {0.0f, 20.0f, 0.0f}, glm::vec3(1.0f));
    Rigidbody& body = Body(hero);
    body.setIsKinematic(true);
    Steps(2);
    hero.transform().setPosition({0.0f, 22.0f, 0.0f});
    Steps(1);
    body.setIsKinematic(false);
    // The last kinematic move, 2 units up in one step, amounts to 100 units a second. Zeroing the
    // velocity before the push keeps any of that out of the fall.
    body.setVelocity(glm::vec3(0.0f));
    body.AddForce({0.0f, -14.0f, 0.0f}, ForceMode::VelocityChange);
    EXPECT_FLOAT_EQ(body.velocity().y, -14.0f);
    Steps(1);
    // One step of gravity adds about -0.196, giving -14.196. The position then moves by this new
    // speed, to about 21.716.
    EXPECT_NEAR(body.velocity().y, -14.0f - 9.81f * kStep, 1e-3f);
    EXPECT_NEAR(hero.transform().position().y, 22.0f + body.velocity().y * kStep, 1e-3f);
}

TEST_F(BodyMotionTest, SleepingBodyStaysUntilWoken) {
    GameObject& crate = Box("Crate", {0.0f, 5.0f, 0.0f}, glm::vec3(1.0f));
    Rigidbody& body = Body(crate);
    Steps(1);
    // The first step already gave the crate some speed, which is taken away before it is put to
    // sleep.
    body.setVelocity(glm::vec3(0.0f));
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    const float y = crate.transform().position().y;
    Steps(20);
    EXPECT_FLOAT_EQ(crate.transform().position().y, y);
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
    Steps(20);
    EXPECT_LT(crate.transform().position().y, y - 0.5f);
}

TEST_F(BodyMotionTest, FrozenRotationIgnoresSpin) {
    physics.setGravity(glm::vec3(0.0f));
    GameObject& hero = Box("Hero", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
    Rigidbody& body = Body(hero);
    body.setFreezeRotation(true);
    body.setAngularVelocity({0.0f, 3.0f, 0.0f});
    Steps(10);
    // The dot product with the identity rotation is 1 when nothing has turned. The absolute value
    // is needed because q and -q stand for the same rotation.
    EXPECT_FLOAT_EQ(std::abs(glm::dot(hero.transform().rotation(), glm::quat(1, 0, 0, 0))), 1.0f);
    body.setFreezeRotation(false);
    body.setAngularVelocity({0.0f, 3.0f, 0.0f});
    Steps(10);
    // 3 radians a second for 0.2 s turn the box by about 0.6, and the dot product is the cosine of
    // half of that, about 0.96.
    EXPECT_LT(std::abs(glm::dot(hero.transform().rotation(), glm::quat(1, 0, 0, 0))), 0.99f);
}

TEST_F(BodyMotionTest, InterpolationSmoothsFramesBetweenStepsWithoutChangingTheFall) {
    GameObject& smooth = Box("Smooth", {0.0f, 50.0f, 0.0f}, glm::vec3(1.0f));
    // Ten units apart, so the two boxes fall side by side without touching.
    GameObject& plain = Box("Plain", {10.0f, 50.0f, 0.0f}, glm::vec3(1.0f));
    Rigidbody& smoothBody = Body(smooth);
    Body(plain);
    smoothBody.setInterpolate(true);
    world.Step(kStep); // both start falling
    int plainStill = 0;
    float lastSmooth = smooth.transform().position().y;
    float lastPlain = plain.transform().position().y;
    for (int frame = 0; frame < 60; ++frame) {
        world.Step(1.0f / 60.0f);
        const float s = smooth.transform().position().y;
        const float p = plain.transform().position().y;
        EXPECT_LT(s, lastSmooth) << "frame " << frame;
        // Exact equality is meant: without interpolation the transform changes only in a frame
        // that runs a step. 60 frames cover one second but only about 50 steps, so around ten
        // frames leave it still.
        if (p == lastPlain) ++plainStill;
        lastSmooth = s;
        lastPlain = p;
    }
    EXPECT_GT(plainStill, 5) << "at 60 frames a second some frames owe no step";
    EXPECT_NEAR(smoothBody.position().y, plain.transform().position().y, 1e-4f)
        << "the shown pose lags, the simulated one does not";
    // The box is falling, so a shown pose that lags can only be level with the simulated one or
    // above it.
    EXPECT_GE(smooth.transform().position().y, smoothBody.position().y);
}

TEST_F(BodyMotionTest, NothingMovesAtTimeScaleZero) {
    GameObject& crate = Box("Crate", {0.0f, 5.0f, 0.0f}, glm::vec3(1.0f));
    // Interpolated on purpose: the shown pose must not creep on towards the simulated one either
    // while time stands still.
    Body(crate).setInterpolate(true);
    Steps(3);
    const float y = crate.transform().position().y;
    world.clock().setTimeScale(0.0f);
    for (int i = 0; i < 30; ++i)
        world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(crate.transform().position().y, y);
}

} // namespace physics_test
