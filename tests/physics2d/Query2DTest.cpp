/*
 * These tests check OverlapBox and OverlapPoint, the queries that ask which boxes lie in an area
 * or under a point, and how resizing a box acts on its neighbours. The query tests never run a
 * step: they create or change boxes and ask at once, so the answers must reflect the current
 * transform, size, offset and scale. The last test does step, to let a stack settle before and
 * after the lower panel grows.
 */
#include "Physics2DFixture.h"

#include <algorithm>
#include <set>

namespace physics2d_test {
namespace {

class Query2DTest : public Physics2DTest {
protected:
    static constexpr int kOtherLayer = 5;
    static constexpr LayerMask kOtherMask = 1u << kOtherLayer;

    // Turns the hits into a set of names, so a case does not depend on the order in which they are
    // returned. Boxes need different names, since equal ones would merge.
    std::set<std::string> Names(const std::vector<BoxCollider2D*>& hits) {
        std::set<std::string> names;
        for (const BoxCollider2D* hit : hits)
            names.insert(hit->gameObject().name());
        return names;
    }
};

TEST_F(Query2DTest, OverlapBoxFindsTheBoxesItTouches) {
    // Left covers x 50 to 150 and Right 250 to 350. A query centred at 200 reaches both when it is
    // 120 wide (140 to 260) and neither when it is 90 wide (155 to 245).
    Box("Left", {100.0f, 100.0f}, {100.0f, 100.0f});
    Box("Right", {300.0f, 100.0f}, {100.0f, 100.0f});
    Panel("Falling", {100.0f, 400.0f}).setGravityScale(0.0f);
    Box("Sensor", {300.0f, 400.0f}, {100.0f, 100.0f}).GetComponent<BoxCollider2D>()->setIsTrigger(true);
    // The only box on this layer. The last case covers all five boxes, yet its mask lets only this
    // one through.
    Box("Ui", {240.0f, 700.0f}, {50.0f, 50.0f}).setLayer(kOtherLayer);

    struct Case {
        glm::vec2 center;
        glm::vec2 size;
        float angle;
        LayerMask mask;
        QueryTriggers triggers;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {{100.0f, 100.0f}, {10.0f, 10.0f}, 0.0f, kAllLayers, QueryTriggers::Collide, {"Left"}},
        {{200.0f, 100.0f}, {120.0f, 10.0f}, 0.0f, kAllLayers, QueryTriggers::Collide, {"Left", "Right"}},
        {{200.0f, 100.0f}, {90.0f, 10.0f}, 0.0f, kAllLayers, QueryTriggers::Collide, {}},
        // Turned a quarter, a tall thin box becomes a wide one.
        {{200.0f, 100.0f},
         {10.0f, 120.0f},
         1.5707964f,
         kAllLayers,
         QueryTriggers::Collide,
         {"Left", "Right"}},
        {{200.0f, 400.0f}, {480.0f, 10.0f}, 0.0f, kAllLayers, QueryTriggers::Collide, {"Falling", "Sensor"}},
        {{200.0f, 400.0f}, {480.0f, 10.0f}, 0.0f, kAllLayers, QueryTriggers::Ignore, {"Falling"}},
        {{240.0f, 400.0f}, {480.0f, 800.0f}, 0.0f, kOtherMask, QueryTriggers::Collide, {"Ui"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(physics.OverlapBox(c.center, c.size, c.angle, c.mask, c.triggers)), c.expected)
            << c.center.x << "," << c.center.y << " " << c.size.x << "x" << c.size.y;
}

TEST_F(Query2DTest, OverlapPointAndQueriesSeeMovesMadeSinceTheStep) {
    GameObject& box = Box("Button", {100.0f, 100.0f}, {80.0f, 40.0f});
    BoxCollider2D& collider = *box.GetComponent<BoxCollider2D>();
    // The button covers x 60 to 140 and y 80 to 120, so the first point is inside and the next one
    // 10 units above it.
    EXPECT_EQ(physics.OverlapPoint({130.0f, 110.0f}), &collider);
    EXPECT_EQ(physics.OverlapPoint({130.0f, 130.0f}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({130.0f, 110.0f}, kOtherMask), nullptr);

    // Moved, grown, offset and scaled, all without a step.
    box.transform().setPosition({300.0f, 500.0f, 0.0f});
    EXPECT_EQ(physics.OverlapPoint({100.0f, 100.0f}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({330.0f, 510.0f}), &collider);
    // The height grows from 40 to 100, so the top edge moves from 520 to 550 and y = 545 is now
    // inside.
    collider.setSize({80.0f, 100.0f});
    EXPECT_EQ(physics.OverlapPoint({300.0f, 545.0f}), &collider);
    collider.setOffset({100.0f, 0.0f});
    EXPECT_EQ(physics.OverlapPoint({300.0f, 500.0f}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({400.0f, 500.0f}), &collider);
    box.transform().setLocalScale({2.0f, 1.0f, 1.0f});
    // Doubled in x, the offset becomes 200 and the width 160, so the box spans 420 to 580. If only
    // one of the two were scaled, 570 would miss.
    EXPECT_EQ(physics.OverlapPoint({570.0f, 500.0f}), &collider) << "offset and size scale with the object";
}

TEST_F(Query2DTest, GrowingAPanelLiftsTheOneOnTop) {
    Floor();
    Rigidbody2D& lower = Panel("Lower", {240.0f, 40.0f});
    Rigidbody2D& upper = Panel("Upper", {240.0f, 120.0f});
    Steps(50);
    ASSERT_NEAR(At(upper).y, 120.0f, 2.0f);
    // Position and size change together, before any step, so the bottom edge stays at 0 while the
    // top rises from 80 to 160. The upper panel, half of it 40, then belongs at 200.
    lower.transform().setPosition({240.0f, 80.0f, 0.0f});
    lower.gameObject().GetComponent<BoxCollider2D>()->setSize({200.0f, 160.0f});
    Steps(60);
    EXPECT_NEAR(At(lower).y, 80.0f, 2.0f);
    EXPECT_NEAR(At(upper).y, 200.0f, 2.0f);
}

} // namespace
} // namespace physics2d_test
