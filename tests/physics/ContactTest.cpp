/*
 * Builds small scenes of boxes, runs them through fixed steps and checks which contact and trigger
 * calls the objects receive and where the bodies end up. Scenes come from the fixture's Box,
 * Ground and Body, and a ContactLog on an object records the calls it gets. Contact changes show
 * up in a log only once a step has run, so the tests step between a change and its check, while
 * ray queries are expected to see a change without one. Nothing clears a log, so its counts add up
 * over the whole test.
 */
#include "PhysicsFixture.h"
#include "platform/object/Layers.h"

namespace physics_test {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, LandingBeginsOneContactWithWorldPointsAndItEndsWhenLifted) {
    GameObject& ground = Ground();
    auto& groundLog = ground.AddComponent<ContactLog>();
    GameObject& crate = Box("Crate", {2.0f, 3.0f, 1.0f}, glm::vec3(1.0f));
    Body(crate);
    auto& crateLog = crate.AddComponent<ContactLog>();
    // The crate's underside starts at 2.5, so it lands after about 0.71 s, or 36 steps. The other
    // 164 steps are rest, where a flickering pair would raise the counts.
    Steps(200); // lands, then rests: the pair must not flicker in and out
    // An assert, not an expect: front() below needs at least one entry, so the test has to stop
    // here if there is none.
    ASSERT_EQ(crateLog.Count("enter"), 1);
    EXPECT_EQ(crateLog.Count("exit"), 0);
    ASSERT_EQ(groundLog.Count("enter", "Crate"), 1);

    const auto& landing = crateLog.entries.front();
    EXPECT_EQ(landing.other, "Ground");
    ASSERT_FALSE(landing.contacts.empty());
    for (const ContactPoint& point : landing.contacts) {
        EXPECT_NEAR(point.point.y, 0.0f, 0.1f) << "on the ground's top face";
        // The crate is 1 wide and centred on x = 2, z = 1, so a contact point lies at most 0.5
        // from that centre; 0.01 is left for tolerance.
        EXPECT_NEAR(point.point.x, 2.0f, 0.51f);
        EXPECT_NEAR(point.point.z, 1.0f, 0.51f);
        EXPECT_NEAR(point.normal.y, 1.0f, 1e-3f) << "away from the ground, towards the crate";
        EXPECT_LT(point.separation, 1e-3f);
    }
    // A fall of 2.5 gives sqrt(2 * 9.81 * 2.5) = 7.0. The velocity must be the one from before the
    // impact was resolved, as afterwards it would be close to zero.
    EXPECT_LT(landing.relativeVelocity.y, -6.0f) << "the crate hit the ground at about 7 m/s";
    // Each side gets the normal pointing towards itself, so the ground's copy of the same contact
    // is flipped.
    EXPECT_NEAR(groundLog.entries.front().contacts.front().normal.y, -1.0f, 1e-3f);

    // Lifts the crate's underside to 4.5. One step is enough to end the pair, though gravity
    // already pulls the crate down again.
    crate.transform().setPosition({2.0f, 5.0f, 1.0f});
    Steps(1);
    EXPECT_EQ(crateLog.Count("exit", "Ground"), 1);
    EXPECT_EQ(groundLog.Count("exit", "Crate"), 1);
}

TEST_F(ContactTest, BodyPutDownExactlyOnTheGroundTouchesItButOneJustAboveDoesNot) {
    // Resting contact sits at distance 0, never below: it must still count as touching.
    Ground();
    // Half the height is 0.5, so the underside is at exactly y = 0.
    GameObject& placed = Box("Placed", {-3.0f, 0.5f, 0.0f}, glm::vec3(1.0f));
    Body(placed);
    auto& placedLog = placed.AddComponent<ContactLog>();
    GameObject& hovering = Box("Hovering", {3.0f, 0.51f, 0.0f}, glm::vec3(1.0f));
    // Without gravity the 0.01 gap stays open for all ten steps; with it the box would sink and
    // touch.
    Body(hovering).setUseGravity(false);
    auto& hoveringLog = hovering.AddComponent<ContactLog>();
    Steps(10);
    EXPECT_EQ(placedLog.Count("enter", "Ground"), 1);
    EXPECT_TRUE(hoveringLog.entries.empty()) << "1 cm above is near, not touching";
}

TEST_F(ContactTest, KinematicBodyMeetsStaticBarriersAndTriggers) {
    // A flying hero is kinematic; it must still run into barriers and collect pick-ups.
    Box("Barrier", {0.0f, 0.0f, 3.0f}, glm::vec3(2.0f));
    GameObject& coin = Box("Coin", {0.0f, 0.0f, -3.0f}, glm::vec3(0.5f));
    coin.GetComponent<BoxCollider>()->setIsTrigger(true);
    GameObject& hero = Box("Hero", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
    Body(hero).setIsKinematic(true);
    auto& log = hero.AddComponent<ContactLog>();
    // The hero spans z = -0.5 to 0.5, the barrier 2 to 4 and the coin -3.25 to -2.75, so nothing
    // meets yet.
    Steps(2);
    EXPECT_TRUE(log.entries.empty());

    // Now the hero reaches from z = 1.5 to 2.5, which is 0.5 deep into the barrier. A kinematic
    // body is not pushed out, so the overlap lasts until the next move.
    hero.transform().setPosition({0.0f, 0.0f, 2.0f});
    Steps(1);
    EXPECT_EQ(log.Count("enter", "Barrier"), 1);
    // One jump both leaves the barrier and encloses the coin, so the exit and the trigger call
    // come from the same step.
    hero.transform().setPosition({0.0f, 0.0f, -3.0f});
    Steps(1);
    EXPECT_EQ(log.Count("exit", "Barrier"), 1);
    EXPECT_EQ(log.Count("trigger", "Coin"), 1);
    EXPECT_EQ(log.Count("enter", "Coin"), 0) << "a trigger is no collision";
}

TEST_F(ContactTest, TriggerEnterFiresOncePerPassOnBothSidesAndDoesNotStopTheBody) {
    GameObject& coin = Box("Coin", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
    coin.GetComponent<BoxCollider>()->setIsTrigger(true);
    auto& coinLog = coin.AddComponent<ContactLog>();
    GameObject& hero = Box("Hero", {0.0f, 5.0f, 0.0f}, glm::vec3(1.0f));
    Rigidbody& body = Body(hero);
    auto& heroLog = hero.AddComponent<ContactLog>();
    Steps(80); // falls right through the coin, as if it were not there
    // 80 steps of 0.02 s are 1.6 s, a fall of 12.56. Stepwise integration that updates velocity
    // first falls about 0.16 further, which the tolerance of 0.2 allows for.
    EXPECT_NEAR(hero.transform().position().y, 5.0f - 0.5f * 9.81f * 1.6f * 1.6f, 0.2f);
    EXPECT_NEAR(body.velocity().y, -9.81f * 1.6f, 0.05f);
    EXPECT_EQ(heroLog.Count("trigger", "Coin"), 1);
    EXPECT_EQ(coinLog.Count("trigger", "Hero"), 1);
    EXPECT_EQ(heroLog.Count("enter") + heroLog.Count("exit"), 0);

    // A second pass is a second entry.
    hero.transform().setPosition({0.0f, 0.0f, 0.0f});
    // The hero was about 7.5 below the coin, so the first overlap had ended. It still falls at
    // 15.7 m/s, but that is only 0.31 in one step, so it is still inside the coin afterwards.
    Steps(1);
    EXPECT_EQ(heroLog.Count("trigger", "Coin"), 2);
}

TEST_F(ContactTest, CollidersOnChildObjectsReportToTheBodyObjectToo) {
    Ground();
    GameObject& hero = world.CreateObject("Hero");
    hero.transform().setPosition({0.0f, 2.0f, 0.0f});
    // Keeps the box straight above the root, which the resting height checked below relies on.
    Body(hero).setFreezeRotation(true);
    auto& heroLog = hero.AddComponent<ContactLog>();
    // The position is in world space: 3 under a parent at 2 puts the box 1 above the root. The box
    // has no body of its own, so it belongs to the hero's.
    GameObject& box = Box("HeroCollider", {0.0f, 3.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, &hero);
    auto& boxLog = box.AddComponent<ContactLog>();
    EXPECT_EQ(box.GetComponent<BoxCollider>()->attachedRigidbody(), hero.GetComponent<Rigidbody>());
    Steps(100);
    EXPECT_NEAR(hero.transform().position().y, -0.5f, 0.05f)
        << "the child box (1 above the root, 1 high) rests on y = 0";
    EXPECT_EQ(heroLog.Count("enter", "Ground"), 1);
    EXPECT_EQ(boxLog.Count("enter", "Ground"), 1);
}

TEST_F(ContactTest, SquashedColliderPassesUnderALowBarrier) {
    // The roll halves the collision object's height: a barrier 1.2 above the ground touches a
    // standing hero (2 high) but not a rolling one.
    Ground();
    Box("LowBarrier", {0.0f, 1.7f, 0.0f}, {2.0f, 1.0f, 2.0f});
    GameObject& hero = world.CreateObject("Hero");
    Rigidbody& body = Body(hero);
    body.setFreezeRotation(true);
    // Locks x and z but leaves y free, so overlapping the barrier cannot push the hero out
    // sideways.
    body.setFreezePosition({true, false, true});
    auto& log = hero.AddComponent<ContactLog>();
    GameObject& collision = world.CreateObject("Collision", &hero);
    collision.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    // The box spans y = 0 to 2: it touches the ground and reaches 0.8 into the barrier, which
    // starts at 1.2.
    collision.AddComponent<BoxCollider>().setSize({1.0f, 2.0f, 1.0f});
    body.setUseGravity(false); // held in place, like the hero while the controller positions it
    Steps(2);
    EXPECT_EQ(log.Count("enter", "LowBarrier"), 1);

    // Scale and position must change together. Half the height centred on 0.5 spans y = 0 to 1,
    // clear of the barrier but still on the ground; scaling alone would lift the underside to 0.5.
    collision.transform().setLocalScale({1.0f, 0.5f, 1.0f});
    collision.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
    Steps(2);
    EXPECT_EQ(log.Count("exit", "LowBarrier"), 1);
    EXPECT_EQ(log.Count("exit", "Ground"), 0) << "the resize keeps the ground contact";

    collision.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    collision.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(log.Count("enter", "LowBarrier"), 2);
    // Still the first ground contact: neither resize ended and restarted it.
    EXPECT_EQ(log.Count("enter", "Ground"), 1);
}

TEST_F(ContactTest, ACollidingBoxMovedToAnotherParentChangesBody) {
    GameObject& hero = world.CreateObject("Hero");
    Rigidbody& body = Body(hero);
    body.setUseGravity(false);
    GameObject& box = Box("Box", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f), &hero);
    GameObject& shelf = world.CreateObject("Shelf");
    Steps(1);
    EXPECT_EQ(box.GetComponent<BoxCollider>()->attachedRigidbody(), &body);
    box.SetParent(&shelf);
    // Brings the physics world up to date with the new parent without running a step.
    physics.SyncTransforms();
    EXPECT_EQ(box.GetComponent<BoxCollider>()->attachedRigidbody(), nullptr) << "static now";
    // If the box were still held by the body it would rise to y = 5 with it, and the ray along y =
    // 0 would miss.
    hero.transform().setPosition({0.0f, 5.0f, 0.0f});
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.gameObject(), &box) << "the box stayed where it was, off the body";
}

TEST_F(ContactTest, LayerMatrixDecidesWhichLayersMeet) {
    GameObject& ground = Ground();
    ground.setLayer("KRV-Terrain");
    GameObject& hero = Box("Hero", {0.0f, 2.0f, 0.0f}, glm::vec3(1.0f));
    hero.setLayer("KRV-Hero");
    Body(hero);
    physics.SetLayersCollide("KRV-Hero", "KRV-Terrain", false);
    EXPECT_FALSE(physics.LayersCollide(hero.layer(), ground.layer()));
    // Only the named pair is switched off; the hero's layer still meets itself.
    EXPECT_TRUE(physics.LayersCollide(hero.layer(), hero.layer()));
    // One second of free fall covers 4.9, from y = 2 to about -2.9, well below the slab.
    Steps(50);
    EXPECT_LT(hero.transform().position().y, -2.0f) << "fell through";
    physics.SetLayersCollide("KRV-Hero", "KRV-Terrain", true);
    hero.transform().setPosition({0.0f, 2.0f, 0.0f});
    // The body has reached about 9.8 m/s by now; clearing it makes the second drop start from
    // rest.
    hero.GetComponent<Rigidbody>()->setVelocity(glm::vec3(0.0f));
    Steps(100);
    EXPECT_NEAR(hero.transform().position().y, 0.5f, 0.05f);
}

TEST_F(ContactTest, DisabledOrHiddenCollidersTakeNoPart) {
    GameObject& ground = Ground();
    auto& collider = *ground.GetComponent<BoxCollider>();
    collider.setEnabled(false);
    GameObject& crate = Box("Crate", {0.0f, 1.0f, 0.0f}, glm::vec3(1.0f));
    Body(crate);
    auto& log = crate.AddComponent<ContactLog>();
    Steps(40);
    EXPECT_LT(crate.transform().position().y, -1.0f);
    EXPECT_TRUE(log.entries.empty());
    const glm::vec3 above(5.0f, 5.0f, 0.0f);
    const glm::vec3 down(0.0f, -1.0f, 0.0f);
    // The ray starts 5 above the ground's top face and is 6 long, so it reaches an enabled slab.
    // At x = 5 it passes clear of the crate.
    EXPECT_FALSE(physics.Raycast(above, down, 6.0f));

    collider.setEnabled(true);
    // No step runs between these changes and the rays: enabling a collider or activating its
    // object must count at once.
    EXPECT_TRUE(physics.Raycast(above, down, 6.0f));
    ground.SetActive(false);
    EXPECT_FALSE(physics.Raycast(above, down, 6.0f));
    ground.SetActive(true);
    EXPECT_TRUE(physics.Raycast(above, down, 6.0f));
}

TEST_F(ContactTest, DestroyedGroundEndsTheContactAndLeavesTheWorld) {
    GameObject& ground = Ground();
    // Read while the object still exists; after Destroy takes effect the reference must not be
    // used.
    const std::uint64_t groundId = ground.instanceId();
    GameObject& crate = Box("Crate", {0.0f, 0.5f, 0.0f}, glm::vec3(1.0f));
    Body(crate);
    auto& log = crate.AddComponent<ContactLog>();
    Steps(10);
    ASSERT_EQ(log.Count("enter"), 1);
    EXPECT_EQ(physics.colliderCount(), 2u);

    world.Destroy(ground);
    Steps(1); // destroyed at the end of this frame
    Steps(1); // the contact ends at the next step
    ASSERT_EQ(log.Count("exit"), 1);
    EXPECT_EQ(log.entries.back().otherObjectId, groundId);
    EXPECT_EQ(log.entries.back().other, "") << "the object is gone: only its id is left";
    EXPECT_EQ(physics.colliderCount(), 1u);
    Steps(20);
    EXPECT_LT(crate.transform().position().y, 0.0f);
}

TEST_F(ContactTest, MovingAStaticColliderByItsTransformMovesItInPhysics) {
    GameObject& piece = Ground("TrackPiece", 4.0f);
    GameObject& crate = Box("Crate", {0.0f, 0.5f, 0.0f}, glm::vec3(1.0f));
    Body(crate);
    auto& log = crate.AddComponent<ContactLog>();
    Steps(10);
    ASSERT_EQ(log.Count("enter"), 1);
    // The track scrolls the piece away from under the crate.
    for (int i = 0; i < 20 && log.Count("exit") == 0; ++i) {
        piece.transform().Translate({0.0f, 0.0f, -0.5f});
        Steps(1);
    }
    EXPECT_EQ(log.Count("exit", "TrackPiece"), 1);
    EXPECT_NEAR(crate.transform().position().z, 0.0f, 1e-3f) << "a moved static collider does not drag";
    Steps(20);
    EXPECT_LT(crate.transform().position().y, 0.0f);
}

TEST_F(ContactTest, TemplateCopiesAreBodiesOfTheirOwn) {
    Ground();
    GameObject& original = Box("Crate", {0.0f, 3.0f, 0.0f}, {1.0f, 2.0f, 1.0f});
    // With the box 2 high and centred 1 up, its underside is level with the object's own position.
    original.GetComponent<BoxCollider>()->setCenter({0.0f, 1.0f, 0.0f});
    Body(original).setMass(3.0f);
    original.SetActive(false); // a template
    GameObject& copy = world.Instantiate(original);
    copy.SetActive(true);
    // Moves the copy 3 aside, so the two boxes, each 1 wide, would not overlap.
    copy.transform().setPosition({3.0f, 3.0f, 0.0f});
    auto* collider = copy.GetComponent<BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->size(), glm::vec3(1.0f, 2.0f, 1.0f));
    EXPECT_EQ(copy.GetComponent<Rigidbody>()->mass(), 3.0f);
    Steps(150);
    EXPECT_NEAR(copy.transform().position().y, 0.0f, 0.05f) << "its box, centred 1 above, rests on y = 0";
    // The template has a body with gravity too, but being inactive it must not have fallen.
    EXPECT_FLOAT_EQ(original.transform().position().y, 3.0f);
}

} // namespace physics_test
