/*
 * These tests check how a Rigidbody2D moves: falling, gravity, forces, mass, sleep, teleports,
 * kinematic pushing, frozen rotation and bounce. Each test builds its objects through the
 * fixture's Box, Panel and Floor, advances the world in fixed steps of 0.02 s, and compares the
 * transform and the body's velocity with values worked out by hand. Distances are in interface
 * units, 100 to the metre, so gravity is 981 units/s². Tests that loop over cases destroy their
 * objects and run a step before the next case reuses the same spot.
 */
#include "Physics2DFixture.h"

#include <cmath>

namespace physics2d_test {
namespace {

class Body2DTest : public Physics2DTest {};

TEST_F(Body2DTest, FallsInInterfaceUnitsAndRestsOnTheFloor) {
    Floor();
    Rigidbody2D& panel = Panel("Panel", {240.0f, 400.0f}, {100.0f, 100.0f});
    const float z = 7.0f;
    panel.transform().setPosition({240.0f, 400.0f, z});

    // Ten steps are 0.2 s, far too short to reach the floor, so this part checks free fall alone.
    Steps(10);
    // Semi-implicit Euler: after n steps the fall is g·dt²·n(n+1)/2 = 981 · 0.0004 · 55 ≈ 21.6 units.
    EXPECT_NEAR(At(panel).y, 400.0f - 21.58f, 0.5f);
    EXPECT_NEAR(panel.velocity().y, -981.0f * 0.2f, 1.0f);
    EXPECT_FLOAT_EQ(At(panel).x, 240.0f);
    EXPECT_FLOAT_EQ(panel.transform().position().z, z) << "the depth is the interface's, not physics'";

    // The remaining drop takes about 0.65 s; the rest of these 3 s lets the panel settle and fall
    // asleep. Its half height is 50 and the floor's top is at 0, so the centre ends near 50.
    Steps(150);
    EXPECT_NEAR(At(panel).y, 50.0f, 1.5f);
    EXPECT_NEAR(panel.velocity().y, 0.0f, 1.0f);
    EXPECT_TRUE(panel.IsSleeping()) << "a resting panel falls asleep";
    EXPECT_EQ(panel.position(), At(panel));
}

TEST_F(Body2DTest, GravityScaleAndWorldGravity) {
    Rigidbody2D& floating = Panel("Floating", {100.0f, 400.0f});
    floating.setGravityScale(0.0f);
    Rigidbody2D& falling = Panel("Falling", {300.0f, 400.0f});
    Steps(20);
    EXPECT_FLOAT_EQ(At(floating).y, 400.0f);
    // After 20 steps the fall is 981 · 0.0004 · 210 ≈ 82 units, which puts the panel near 318.
    EXPECT_LT(At(falling).y, 350.0f);

    physics.setGravity({200.0f, 0.0f});
    EXPECT_EQ(physics.gravity(), glm::vec2(200.0f, 0.0f));
    const glm::vec2 before = falling.velocity();
    Steps(10);
    // Ten steps at 200 units/s² add 40 units/s along x. The new gravity has no y part, so the
    // falling speed gathered earlier must stay as it was.
    EXPECT_NEAR(falling.velocity().x - before.x, 200.0f * 0.2f, 0.01f);
    EXPECT_NEAR(falling.velocity().y, before.y, 0.01f);
    EXPECT_FLOAT_EQ(At(floating).x, 100.0f);
}

TEST_F(Body2DTest, ForceActsForOneStepAndImpulseAtOnce) {
    struct Case {
        ForceMode2D mode;
        float mass;
        float velocityBeforeStep; // units/s along x, read right after AddForce
        float velocityAfterSteps; // after three steps
    };
    // Force 200 on mass 2: 100 units/s² for the one step that follows, so 2 units/s; the step after it
    // feels nothing. Impulse 200 on mass 2: 100 units/s at once.
    const Case cases[] = {
        {ForceMode2D::Force, 2.0f, 0.0f, 2.0f},
        {ForceMode2D::Impulse, 2.0f, 100.0f, 100.0f},
        {ForceMode2D::Impulse, 4.0f, 50.0f, 50.0f},
    };
    for (const Case& c : cases) {
        Rigidbody2D& body = Panel("Pushed", {240.0f, 400.0f});
        // Without gravity the push is the only thing that changes the velocity.
        body.setGravityScale(0.0f);
        body.setMass(c.mass);
        EXPECT_FLOAT_EQ(body.mass(), c.mass);
        body.AddForce({200.0f, 0.0f}, c.mode);
        EXPECT_NEAR(body.velocity().x, c.velocityBeforeStep, 1e-3f) << static_cast<int>(c.mode);
        Steps(3);
        EXPECT_NEAR(body.velocity().x, c.velocityAfterSteps, 1e-3f) << static_cast<int>(c.mode);
        EXPECT_GT(At(body).x, 240.0f);
        world.Destroy(body.gameObject());
        // The next case puts its body on the same spot, so a step runs after the destroy to keep
        // the two from colliding.
        Steps(1);
    }
}

TEST_F(Body2DTest, OnlyDynamicBodiesTakeForces) {
    for (BodyType2D type : {BodyType2D::Kinematic, BodyType2D::Static}) {
        Rigidbody2D& body = Panel("Unmoved", {240.0f, 400.0f}, {100.0f, 100.0f}, type);
        body.AddForce({500.0f, 0.0f}, ForceMode2D::Impulse);
        body.AddForce({500.0f, 0.0f}, ForceMode2D::Force);
        Steps(5);
        // The comparison is exact because neither kind may move at all: not from the impulse, not
        // from the force, and not from gravity.
        EXPECT_EQ(At(body), glm::vec2(240.0f, 400.0f)) << static_cast<int>(type);
        world.Destroy(body.gameObject());
        Steps(1);
    }
}

TEST_F(Body2DTest, AutoMassComesFromDensityAndArea) {
    Rigidbody2D& body = Panel("Dense", {240.0f, 400.0f}, {200.0f, 100.0f}); // two square metres
    body.setUseAutoMass(true);
    body.gameObject().GetComponent<BoxCollider2D>()->setDensity(3.0f);
    EXPECT_NEAR(body.mass(), 6.0f, 1e-3f);
    // Switching automatic mass off brings back the explicit mass, still 1 here because the test
    // never sets it.
    body.setUseAutoMass(false);
    EXPECT_FLOAT_EQ(body.mass(), 1.0f);
}

TEST_F(Body2DTest, MovingTheTransformTeleportsAndKeepsTheVelocity) {
    Rigidbody2D& body = Panel("Moved", {100.0f, 400.0f});
    body.setGravityScale(0.0f);
    body.setVelocity({50.0f, 0.0f});
    Steps(5);
    body.transform().setPosition({300.0f, 600.0f, 0.0f});
    // One step at 50 units/s adds 1 unit to the new x of 300, hence 301. A velocity derived from
    // the 200-unit jump would be far larger than 50.
    Steps(1);
    EXPECT_NEAR(At(body).x, 301.0f, 1e-3f);
    EXPECT_NEAR(At(body).y, 600.0f, 1e-3f);
    EXPECT_NEAR(body.velocity().x, 50.0f, 1e-3f);

    // A sleeping body is woken by the move and goes on from where it was put.
    body.setGravityScale(1.0f);
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    body.transform().setPosition({200.0f, 500.0f, 0.0f});
    Steps(2);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_LT(At(body).y, 500.0f);
}

TEST_F(Body2DTest, SleepingBodyStaysUntilWoken) {
    Rigidbody2D& body = Panel("Sleeper", {240.0f, 400.0f});
    // Nothing holds this panel up, so it hangs in mid-air only as long as it sleeps. Once awake,
    // ten steps drop it about 21.6 units, to roughly 378.
    body.Sleep();
    Steps(10);
    EXPECT_FLOAT_EQ(At(body).y, 400.0f);
    body.WakeUp();
    Steps(10);
    EXPECT_LT(At(body).y, 390.0f);
}

TEST_F(Body2DTest, KinematicBodyMovedByItsTransformPushesADynamicOne) {
    physics.setGravity({0.0f, 0.0f});
    Rigidbody2D& pusher = Panel("Pusher", {0.0f, 300.0f}, {100.0f, 100.0f}, BodyType2D::Kinematic);
    Rigidbody2D& pushed = Panel("Pushed", {120.0f, 300.0f}, {100.0f, 100.0f});
    // The boxes start with a gap of 20 units. The pusher moves 10 units a step, or 500 units/s, so
    // it reaches the other box after two steps and pushes from then on.
    for (int i = 1; i <= 20; ++i) {
        pusher.transform().setPosition({10.0f * static_cast<float>(i), 300.0f, 0.0f});
        Steps(1);
        // The kinematic body lands where it was put, however it swept there.
        ASSERT_FLOAT_EQ(At(pusher).x, 10.0f * static_cast<float>(i));
        ASSERT_GE(At(pushed).x - At(pusher).x, 97.0f) << "step " << i << ": the boxes overlap";
    }
    // The pusher ends at x = 200 and both half widths are 50, so the pushed box belongs at 300 or
    // beyond; 10 units are left for overlap.
    EXPECT_GT(At(pushed).x, 290.0f);
    EXPECT_GT(pushed.velocity().x, 100.0f) << "a push gives speed, not only a shove out of the way";
    EXPECT_EQ(pusher.velocity(), glm::vec2(0.0f)) << "the sweep's speed is not left on the kinematic body";
}

TEST_F(Body2DTest, KinematicBodyOwnVelocityMovesIt) {
    Rigidbody2D& body = Panel("Slider", {0.0f, 300.0f}, {100.0f, 100.0f}, BodyType2D::Kinematic);
    body.setVelocity({100.0f, 0.0f});
    Steps(10);
    // 100 units/s over ten steps of 0.02 s is 20 units.
    EXPECT_NEAR(At(body).x, 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(At(body).y, 300.0f) << "no gravity on a kinematic body";
}

TEST_F(Body2DTest, FreezeRotationKeepsAPanelUprightOverAnEdge) {
    // A narrow ledge under the left quarter of the panel: it tips over the edge unless frozen.
    for (bool frozen : {false, true}) {
        GameObject& ledge = Box("Ledge", {0.0f, -50.0f}, {100.0f, 100.0f});
        // The panel spans x 30 to 130 and the ledge ends at x = 50. Its centre at 80 has nothing
        // beneath it, which is what makes it tip.
        Rigidbody2D& panel = Panel("Panel", {80.0f, 60.0f}, {100.0f, 100.0f});
        panel.setFreezeRotation(frozen);
        Steps(40);
        // Turning the x axis by the object's rotation and taking atan2 gives the angle about z in
        // radians, negative for clockwise. The body's own rotation() must agree with it.
        const glm::vec3 right = panel.transform().rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        const float turned = std::atan2(right.y, right.x);
        if (frozen) {
            EXPECT_FLOAT_EQ(turned, 0.0f);
            EXPECT_FLOAT_EQ(panel.rotation(), 0.0f);
        } else {
            EXPECT_LT(turned, -0.2f) << "the panel tips clockwise off the ledge";
            EXPECT_NEAR(panel.rotation(), turned, 1e-4f);
        }
        world.Destroy(ledge);
        world.Destroy(panel.gameObject());
        Steps(1);
    }
}

TEST_F(Body2DTest, StepsOnlyOnTheFixedStep) {
    Rigidbody2D& body = Panel("Panel", {240.0f, 400.0f});
    // Time left over from one call is carried to the next: 0.01 s owes nothing yet, and the second
    // 0.01 s completes exactly one step of 0.02 s.
    world.Step(0.01f);
    EXPECT_FLOAT_EQ(At(body).y, 400.0f) << "half a fixed step owes no step";
    world.Step(0.01f);
    const float afterOne = At(body).y;
    EXPECT_LT(afterOne, 400.0f);

    world.clock().setTimeScale(0.0f);
    for (int i = 0; i < 20; ++i)
        world.Step(kStep);
    EXPECT_FLOAT_EQ(At(body).y, afterOne) << "time scale 0 freezes the panels";
    world.clock().setTimeScale(1.0f);
    Steps(1);
    EXPECT_LT(At(body).y, afterOne);
}

TEST_F(Body2DTest, RestitutionBounces) {
    // Dropped from the same height, a lively box comes back up, a dead one does not.
    Floor();
    Rigidbody2D& dead = Panel("Dead", {100.0f, 300.0f}, {50.0f, 50.0f});
    // The boxes stand 280 units apart, so they cannot touch and each bounces on the floor alone.
    Rigidbody2D& lively = Panel("Lively", {380.0f, 300.0f}, {50.0f, 50.0f});
    lively.gameObject().GetComponent<BoxCollider2D>()->setRestitution(0.8f);
    float deadBest = -1e9f;
    float livelyBest = -1e9f;
    // The highest upward speed is tracked step by step because gravity eats it up right after the
    // bounce. A drop of 275 units lands at about 734 units/s, and restitution 0.8 returns roughly
    // 588, well over the 300 asked for.
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        deadBest = std::max(deadBest, dead.velocity().y);
        livelyBest = std::max(livelyBest, lively.velocity().y);
    }
    EXPECT_LT(deadBest, 1.0f);
    EXPECT_GT(livelyBest, 300.0f);
}

} // namespace
} // namespace physics2d_test
