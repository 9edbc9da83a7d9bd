/*
 * Checks what rays and sphere overlaps report: the nearest collider, exact points and distances,
 * filtering by layer and trigger, and the object and body behind a hit. The scenes are boxes at
 * round positions, so the expected numbers follow from centre plus or minus half the size. Nearly
 * all of it runs without a single step, as queries must see objects and transform changes straight
 * away.
 */
#include "PhysicsFixture.h"
#include "platform/object/Layers.h"

#include <algorithm>

namespace physics_test {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RayReportsTheNearestEntryPointNormalAndDistance) {
    Ground();
    GameObject& barrier = Box("Barrier", {0.0f, 1.0f, 10.0f}, glm::vec3(2.0f));
    Box("FarBarrier", {0.0f, 1.0f, 20.0f}, glm::vec3(2.0f));
    RaycastHit hit;
    // The barrier's near face is at 10 - 1 = 9. The direction has length 2, yet the distance must
    // be 9 in world units, not 4.5 direction lengths.
    ASSERT_TRUE(physics.Raycast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, hit))
        << "direction need not be unit length";
    EXPECT_EQ(hit.gameObject(), &barrier);
    EXPECT_FLOAT_EQ(hit.distance, 9.0f);
    EXPECT_NEAR(hit.point.z, 9.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
    EXPECT_EQ(hit.rigidbody, nullptr);

    // At x = 3, z = 3 the ray passes beside both barriers, which reach only to x = 1, and meets
    // the ground.
    ASSERT_TRUE(physics.Raycast({3.0f, 5.0f, 3.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Ground");
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);

    EXPECT_FALSE(physics.Raycast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 8.9f)) << "short of the barrier";
    EXPECT_FALSE(physics.Raycast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, -1.0f}));
    EXPECT_FALSE(physics.Raycast({0.0f, 1.0f, 0.0f}, glm::vec3(0.0f))) << "no direction, no hit";
}

TEST_F(QueryTest, UnlimitedRayFindsGroundFarBelowExactly) {
    Box("DeepGround", {0.0f, -5000.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({1.0f, 10.0f, 1.0f}, {0.0f, -1.0f, 0.0f}, hit, kInfinity));
    // Floats near 5000 are about 0.0005 apart, so the tolerance is only some two steps of the
    // number format.
    EXPECT_NEAR(hit.point.y, -5000.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 5010.0f, 1e-3f);
}

TEST_F(QueryTest, RayStartingInsideAColliderPassesOutOfIt) {
    // The hero casts its ground ray from a point inside its own box.
    Ground();
    GameObject& hero = Box("Hero", {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f});
    Body(hero);
    Steps(1);
    RaycastHit hit;
    // The ray starts at the centre of the hero's box, which spans y = 0 to 2, so its own collider
    // must not be the hit.
    ASSERT_TRUE(physics.Raycast(hero.transform().position(), {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Ground");
    // The ground's top is at y = 0, so the distance equals the hero's height, read after the step
    // because the body may have shifted slightly.
    EXPECT_NEAR(hit.distance, hero.transform().position().y, 1e-3f);
}

TEST_F(QueryTest, LayerMaskAndTriggerChoiceFilterRaysAndOverlaps) {
    GameObject& terrain = Box("Terrain", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    terrain.setLayer("KRV-Terrain");
    GameObject& barrier = Box("Barrier", {0.0f, 2.0f, 0.0f}, {2.0f, 1.0f, 2.0f});
    barrier.setLayer("KRV-Barrier");
    GameObject& coin = Box("Coin", {0.0f, 4.0f, 0.0f}, glm::vec3(0.5f));
    coin.GetComponent<BoxCollider>()->setIsTrigger(true);

    struct Case {
        LayerMask mask;
        QueryTriggers triggers;
        // Name of the first object hit from above; empty when nothing may be hit.
        const char* firstHit;
        // The sphere spans y = -0.5 to 4.5. It holds the barrier around its centre and reaches the
        // terrain 2 below and the coin's underside 1.75 above.
        std::size_t inSphere;
    };
    const LayerMask terrainMask = Layers::Mask("KRV-Terrain");
    const LayerMask barrierMask = Layers::Mask("KRV-Barrier");
    const Case cases[] = {
        {kAllLayers, QueryTriggers::Collide, "Coin", 3},
        {kAllLayers, QueryTriggers::Ignore, "Barrier", 2},
        {terrainMask, QueryTriggers::Collide, "Terrain", 1},
        {barrierMask, QueryTriggers::Collide, "Barrier", 1},
        {Layers::Mask("KRV-Night"), QueryTriggers::Collide, "", 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found =
            physics.Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit, kInfinity, c.mask, c.triggers);
        // The hit is read only if the ray found something, as a miss gives no object to name.
        EXPECT_EQ(found ? hit.gameObject()->name() : std::string(), c.firstHit) << c.mask;
        EXPECT_EQ(physics.OverlapSphere({0.0f, 2.0f, 0.0f}, 2.5f, c.mask, c.triggers).size(), c.inSphere)
            << c.mask;
    }
    // With the defaults all layers and triggers count, and the hits must come sorted by distance.
    const auto all = physics.RaycastAll({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject()->name(), "Coin");
    EXPECT_EQ(all[1].gameObject()->name(), "Barrier");
    EXPECT_EQ(all[2].gameObject()->name(), "Terrain");
}

TEST_F(QueryTest, SphereOverlapIsExactOnTurnedBoxes) {
    GameObject& wall = Box("Wall", {0.0f, 0.0f, 0.0f}, {10.0f, 2.0f, 0.2f});
    wall.transform().setEulerAngles({0.0f, 45.0f, 0.0f});
    // Turned 45° about y, the wall's long axis runs along (1, 0, -1): (2, 0, -2) lies on it and
    // (2, 0, 2) is 2.83 away from it (2.73 from its face).
    EXPECT_EQ(physics.OverlapSphere({2.0f, 0.0f, -2.0f}, 0.1f).size(), 1u);
    EXPECT_TRUE(physics.OverlapSphere({2.0f, 0.0f, 2.0f}, 2.6f).empty())
        << "inside the box's world bounds, clear of the box";
    // The face is 2.73 away, so 2.6 falls short and 2.8 reaches it.
    EXPECT_EQ(physics.OverlapSphere({2.0f, 0.0f, 2.0f}, 2.8f).size(), 1u);
    const Bounds bounds = wall.GetComponent<BoxCollider>()->bounds();
    // The turned wall's world bounds reach (5 + 0.1) * cos 45° = 3.6 along x and z. The point lies
    // inside them, so a test on bounds alone would have wrongly reported the 2.6 sphere.
    EXPECT_TRUE(bounds.Contains({2.0f, 0.0f, 2.0f}));
}

TEST_F(QueryTest, QueriesSeeTransformMovesAtOnce) {
    GameObject& piece = Box("Piece", {0.0f, 0.0f, 10.0f}, glm::vec3(2.0f));
    const glm::vec3 origin(0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(physics.Raycast(origin, {0.0f, 0.0f, 1.0f}, 20.0f));
    piece.transform().setPosition({0.0f, 0.0f, -10.0f});
    EXPECT_FALSE(physics.Raycast(origin, {0.0f, 0.0f, 1.0f}, 20.0f)) << "no step in between";
    EXPECT_TRUE(physics.Raycast(origin, {0.0f, 0.0f, -1.0f}, 20.0f));
    // Scaling multiplies the collider's size: 2 * 5 = 10 long about z = -10.
    piece.transform().setLocalScale({1.0f, 1.0f, 5.0f}); // now reaches from z = -15 to -5
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(origin, {0.0f, 0.0f, -1.0f}, hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
}

TEST_F(QueryTest, RaysHitTheBoxesOfBodies) {
    GameObject& hero = world.CreateObject("Hero");
    hero.transform().setPosition({5.0f, 0.0f, 0.0f});
    Rigidbody& body = Body(hero);
    body.setUseGravity(false);
    Box("Part", {5.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f}, &hero);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Part");
    // The hit names the child that carries the box, but the body is the one on its parent.
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    // The part spans y = 0 to 2, so a ray at 2.5 passes over it.
    EXPECT_FALSE(physics.Raycast({0.0f, 2.5f, 0.0f}, {1.0f, 0.0f, 0.0f})) << "above the part";
}

} // namespace physics_test
