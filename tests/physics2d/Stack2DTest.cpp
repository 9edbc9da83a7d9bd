/*
 * These tests check columns of panels and what happens when bodies, boxes or whole objects leave
 * the physics world and return. Column() drops three panels over the floor and lets them settle;
 * the tests then take support away, disable parts, copy objects or end the physics world, and
 * compare heights with Resting(). Several also check bodyCount() and colliderCount(), in which a
 * box without a Rigidbody2D counts as a body too, so the floor adds one to each.
 */
#include "Physics2DFixture.h"

#include <algorithm>
#include <array>

namespace physics2d_test {
namespace {

class Stack2DTest : public Physics2DTest {
protected:
    // Must equal the default panel height in the fixture's Panel(), since Resting() is worked out
    // from it.
    static constexpr float kHeight = 80.0f;

    // Three panels dropped into one column above the floor, settled.
    std::array<Rigidbody2D*, 3> Column() {
        Floor();
        std::array<Rigidbody2D*, 3> panels{};
        for (int i = 0; i < 3; ++i)
            panels[i] =
                &Panel("Panel" + std::to_string(i), {240.0f, 200.0f + 120.0f * static_cast<float>(i)});
        Steps(150);
        return panels;
    }
    // A resting panel sinks about a unit into what it stands on (Box2D's slop and one step's pull);
    // this is the allowance for one contact.
    static constexpr float kSink = 1.5f;
    // Where panel n of a resting column has its centre, give or take kSink for each contact below it.
    static float Resting(int n) { return kHeight * (static_cast<float>(n) + 0.5f); }
};

TEST_F(Stack2DTest, PanelsStackInTheirColumnAndSleep) {
    const auto panels = Column();
    for (int i = 0; i < 3; ++i) {
        // Each panel adds the sink of its own contact to those below it, so the allowance grows:
        // 1.5, 3 and 4.5 units around 40, 120 and 200.
        EXPECT_NEAR(At(*panels[i]).y, Resting(i), kSink * static_cast<float>(i + 1)) << i;
        EXPECT_NEAR(At(*panels[i]).x, 240.0f, 0.5f) << i;
        EXPECT_TRUE(panels[i]->IsSleeping()) << i;
    }
}

// The ways to take the bottom panel's support away; the test below runs once for each and expects
// the same fall.
enum class Removal { Destroy, Deactivate, DisableCollider };

class Stack2DRemovalTest : public Stack2DTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(Stack2DRemovalTest, RemovingTheBottomPanelLetsTheOthersFallInOrder) {
    const auto panels = Column();
    // Taken before the removal: after Destroy, panels[0] must not be used again, and the rest of
    // the test reads only panels 1 and 2.
    GameObject& bottom = panels[0]->gameObject();
    switch (GetParam()) {
    case Removal::Destroy:
        world.Destroy(bottom);
        break;
    case Removal::Deactivate:
        bottom.SetActive(false);
        break;
    case Removal::DisableCollider:
        // Its body stays but holds nothing up any more; it drops through the floor.
        bottom.GetComponent<BoxCollider2D>()->setEnabled(false);
        break;
    }
    Steps(1);
    // The whole column was asleep, and a sleeping panel would hang in the air without its support,
    // so the removal itself has to wake the others.
    EXPECT_FALSE(panels[1]->IsSleeping()) << "the panels that lost their support wake up";
    // The lowest height so far, not the previous one, is the reference, so many small rises cannot
    // add up unnoticed.
    float lowest = At(*panels[1]).y;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // Box2D pushes a panel back out of the floor after the impact; that is all the rise allowed.
        ASSERT_LE(At(*panels[1]).y, lowest + kSink) << "step " << i << ": they fall, they do not bounce up";
        ASSERT_GT(At(*panels[2]).y, At(*panels[1]).y) << "step " << i << ": the column keeps its order";
        lowest = std::min(lowest, At(*panels[1]).y);
    }
    // Each panel moves down one place, panel 1 to 40 and panel 2 to 120.
    EXPECT_NEAR(At(*panels[1]).y, Resting(0), kSink);
    EXPECT_NEAR(At(*panels[2]).y, Resting(1), 2.0f * kSink);
    EXPECT_NEAR(At(*panels[1]).x, 240.0f, 0.5f);
    EXPECT_NEAR(At(*panels[2]).x, 240.0f, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Removals, Stack2DRemovalTest,
                         ::testing::Values(Removal::Destroy, Removal::Deactivate, Removal::DisableCollider));

TEST_F(Stack2DTest, ADisabledObjectLeavesTheWorldAndComesBack) {
    Floor();
    Rigidbody2D& panel = Panel("Panel", {240.0f, 400.0f});
    panel.setGravityScale(0.0f);
    panel.setVelocity({0.0f, -50.0f});
    EXPECT_EQ(physics.bodyCount(), 2u);
    EXPECT_EQ(physics.colliderCount(), 2u);

    panel.gameObject().SetActive(false);
    // Only the floor is left. The counts and the query change at once, without a step.
    EXPECT_EQ(physics.bodyCount(), 1u);
    EXPECT_EQ(physics.colliderCount(), 1u);
    EXPECT_EQ(physics.OverlapPoint({240.0f, 400.0f}), nullptr);
    // Moved while out of the world: on its return the body must start from this place, not from
    // where it left.
    panel.transform().setPosition({100.0f, 300.0f, 0.0f});
    Steps(10);
    EXPECT_EQ(At(panel), glm::vec2(100.0f, 300.0f)) << "an inactive panel does not move";

    panel.gameObject().SetActive(true);
    EXPECT_EQ(physics.bodyCount(), 2u);
    EXPECT_EQ(physics.OverlapPoint({100.0f, 300.0f}), panel.gameObject().GetComponent<BoxCollider2D>());
    EXPECT_NEAR(panel.velocity().y, -50.0f, 1e-3f) << "the velocity is held while out of the world";
    Steps(10);
    // Ten steps at -50 units/s are 10 units down from 300; gravity is off for this panel, so the
    // speed stays constant.
    EXPECT_NEAR(At(panel).y, 290.0f, 1e-2f);
}

TEST_F(Stack2DTest, ABoxWithoutItsBodyStaysAsAStaticShape) {
    const auto panels = Column();
    Rigidbody2D& bottom = *panels[0];
    BoxCollider2D& box = *bottom.gameObject().GetComponent<BoxCollider2D>();
    // Set just before the body is switched off, so there is a velocity to hold until it returns.
    bottom.setVelocity({30.0f, 0.0f});
    bottom.setEnabled(false);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    // The floor, the two upper panels, and the bottom box, which now stands as a static shape of
    // its own.
    EXPECT_EQ(physics.bodyCount(), 4u);
    // About twice the normal pull, so the static box has to carry more than it did before.
    physics.setGravity({0.0f, -2000.0f});
    Steps(50);
    EXPECT_NEAR(At(bottom).y, Resting(0), kSink) << "the static box still holds the column up";
    EXPECT_NEAR(At(*panels[2]).y, Resting(2), 3.0f * kSink);

    bottom.setEnabled(true);
    EXPECT_EQ(box.attachedRigidbody(), &bottom);
    // Without gravity no weight presses on the bottom panel, so its held velocity can show as
    // movement.
    physics.setGravity({0.0f, 0.0f});
    Steps(10);
    EXPECT_GT(At(bottom).x, 240.0f) << "the body comes back with the velocity it had";
}

TEST_F(Stack2DTest, TemplateCopiesHaveBodiesOfTheirOwn) {
    Floor();
    Rigidbody2D& original = Panel("Template", {100.0f, 400.0f}, {60.0f, 60.0f});
    original.setMass(3.0f);
    original.gameObject().GetComponent<BoxCollider2D>()->setFriction(0.9f);
    // Gives the original a velocity that the copy must not inherit, unlike its mass, friction and
    // size.
    original.setVelocity({0.0f, 200.0f});

    GameObject& copyObject = world.Instantiate(original.gameObject());
    Rigidbody2D& copy = *copyObject.GetComponent<Rigidbody2D>();
    BoxCollider2D& copyBox = *copyObject.GetComponent<BoxCollider2D>();
    EXPECT_EQ(physics.bodyCount(), 3u);
    EXPECT_EQ(copyBox.attachedRigidbody(), &copy);
    EXPECT_FLOAT_EQ(copy.mass(), 3.0f);
    EXPECT_FLOAT_EQ(copyBox.friction(), 0.9f);
    EXPECT_EQ(copyBox.size(), glm::vec2(60.0f));
    EXPECT_EQ(copy.velocity(), glm::vec2(0.0f)) << "live state is not copied";

    // The copy goes 280 units to the side before the first step, so the two bodies never meet. The
    // original then floats without gravity while the copy falls, which shows that their settings
    // are separate.
    copyObject.transform().setPosition({380.0f, 400.0f, 0.0f});
    original.setGravityScale(0.0f);
    original.setVelocity({0.0f, 0.0f});
    Steps(100);
    EXPECT_FLOAT_EQ(At(original).y, 400.0f);
    EXPECT_NEAR(At(copy).y, 30.0f, 1.5f);
    EXPECT_FLOAT_EQ(At(copy).x, 380.0f);

    world.Destroy(original.gameObject());
    Steps(1);
    // The floor and the copy remain. An impulse of 300 on the copied mass of 3 gives 100 units/s,
    // so the copy does not depend on the destroyed original.
    EXPECT_EQ(physics.bodyCount(), 2u);
    copy.AddForce({0.0f, 300.0f}, ForceMode2D::Impulse);
    EXPECT_NEAR(copy.velocity().y, 100.0f, 1e-3f);
}

TEST_F(Stack2DTest, TheWorldTakesInWhatIsThereAndLetsGoWhenItEnds) {
    // A world apart from the fixture's, which already has its physics. Here the object exists
    // first, and the world is held by pointer so the test can end it after the physics.
    auto later = std::make_unique<World>();
    GameObject& object = later->CreateObject("Early");
    object.AddComponent<BoxCollider2D>();
    Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
    body.setVelocity({10.0f, 0.0f});
    {
        PhysicsWorld2D physics2d(*later);
        EXPECT_EQ(physics2d.bodyCount(), 1u);
        EXPECT_EQ(physics2d.colliderCount(), 1u);
        EXPECT_EQ(object.GetComponent<BoxCollider2D>()->attachedRigidbody(), &body);
        later->Step(kStep);
        // The object starts at y = 0, so a single step of gravity already takes it below.
        EXPECT_LT(body.position().y, 0.0f);
    }
    // Outside a world the body holds its last velocity and a destroyed world is not touched.
    EXPECT_NEAR(body.velocity().x, 10.0f, 1e-3f);
    EXPECT_EQ(object.GetComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    // A step with the physics gone must still work, and so must destroying the world afterwards,
    // which ends the object and its components.
    later->Step(kStep);
    later.reset();
}

} // namespace
} // namespace physics2d_test
