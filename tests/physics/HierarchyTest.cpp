#include "PhysicsFixture.h"
#include "platform/object/Layers.h"

#include <functional>

namespace physics_test {

// Which body the physics world holds a collider in: read from a ray, not from attachedRigidbody(),
// which walks the hierarchy by itself.
class HierarchyTest : public PhysicsTest {
protected:
    // The body of whatever the ray along +x at this height and depth enters first, and whether it hit.
    std::pair<bool, Rigidbody*> BodyHitAt(float y, float z = 0.0f) {
        RaycastHit hit;
        const bool found = physics.Raycast({-50.0f, y, z}, {1.0f, 0.0f, 0.0f}, hit);
        return {found, found ? hit.rigidbody : nullptr};
    }
};

TEST_F(HierarchyTest, ColliderBelowAnObjectPutUnderABodyMovesWithTheBodyUntilTakenOut) {
    GameObject& hero = world.CreateObject("Hero");
    Rigidbody& body = Body(hero);
    body.setUseGravity(false);
    GameObject& holder = world.CreateObject("Holder");
    Box("Leaf", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f), &holder);
    EXPECT_EQ(BodyHitAt(0.0f), std::make_pair(true, static_cast<Rigidbody*>(nullptr)));

    // Only the leaf's grandparent changes: its own parent stays the same.
    holder.SetParent(&hero);
    EXPECT_EQ(BodyHitAt(0.0f), std::make_pair(true, &body));
    hero.transform().setPosition({0.0f, 5.0f, 0.0f});
    EXPECT_FALSE(BodyHitAt(0.0f).first) << "carried off with the body";
    EXPECT_EQ(BodyHitAt(5.0f), std::make_pair(true, &body));

    holder.SetParent(nullptr);
    hero.transform().setPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(BodyHitAt(5.0f), std::make_pair(true, static_cast<Rigidbody*>(nullptr)))
        << "static again, left where it was";
}

TEST_F(HierarchyTest, BodyJoiningOrLeavingTakesOnlyTheCollidersWithNoNearerBody) {
    GameObject& outer = world.CreateObject("Outer");
    Rigidbody& outerBody = Body(outer);
    outerBody.setUseGravity(false);
    Box("OuterPart", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f), &outer);
    GameObject& inner = world.CreateObject("Inner", &outer);
    GameObject& middle = world.CreateObject("Middle", &inner);
    Box("InnerPart", {0.0f, 3.0f, 0.0f}, glm::vec3(1.0f), &middle);
    Box("Loose", {0.0f, 6.0f, 0.0f}, glm::vec3(1.0f));

    struct Expect {
        Rigidbody* outerPart;
        Rigidbody* innerPart;
    };
    const auto check = [&](const Expect& expect, const char* when) {
        EXPECT_EQ(BodyHitAt(0.0f), std::make_pair(true, expect.outerPart)) << when;
        EXPECT_EQ(BodyHitAt(3.0f), std::make_pair(true, expect.innerPart)) << when;
        EXPECT_EQ(BodyHitAt(6.0f), std::make_pair(true, static_cast<Rigidbody*>(nullptr))) << when;
    };
    check({&outerBody, &outerBody}, "one body");
    Rigidbody& innerBody = Body(inner);
    innerBody.setUseGravity(false);
    check({&outerBody, &innerBody}, "the inner body joined");
    innerBody.setEnabled(false);
    check({&outerBody, &outerBody}, "the inner body left");
    innerBody.setEnabled(true);
    outerBody.setEnabled(false);
    check({nullptr, &innerBody}, "the outer body left");
}

// Moves its object in the after-all pass, after the frame's physics step has synced everything, and
// destroys it: the object goes at the end of the frame with its move still pending.
struct MoveAndDestroy : Behaviour {
    ENGINE_CLONEABLE(MoveAndDestroy)
    void LateUpdate() override {
        transform().Translate({0.0f, 0.0f, 100.0f});
        world().Destroy(gameObject());
    }
};

TEST_F(HierarchyTest, CollidersLeavingWhileTheirMoveIsPendingLeaveTheMovedList) {
    // Five moved pieces; some leave before the move is synced. The rest must still be moved, wherever
    // the leaving ones stood in the moved list.
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 5; ++i)
        pieces.push_back(&Box("Piece", {0.0f, 3.0f * static_cast<float>(i), 0.0f}, glm::vec3(1.0f)));
    Steps(1);
    for (GameObject* piece : pieces)
        piece->transform().Translate({0.0f, 0.0f, 10.0f});
    pieces[1]->SetActive(false);
    pieces[4]->GetComponent<BoxCollider>()->setEnabled(false);
    world.Destroy(*pieces[2]->GetComponent<BoxCollider>()); // gone at the end of the next frame
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(BodyHitAt(3.0f * static_cast<float>(i)).first) << i << " has left its old place";
        EXPECT_EQ(BodyHitAt(3.0f * static_cast<float>(i), 10.0f).first, i == 0 || i == 2 || i == 3) << i;
    }
    Steps(1);
    EXPECT_FALSE(BodyHitAt(6.0f, 10.0f).first) << "the destroyed collider";
    EXPECT_EQ(physics.colliderCount(), 2u);

    pieces[3]->AddComponent<MoveAndDestroy>();
    Steps(1);
    pieces[0]->transform().Translate({0.0f, 0.0f, -10.0f});
    EXPECT_EQ(BodyHitAt(0.0f).first, true);
    EXPECT_FALSE(BodyHitAt(9.0f, 10.0f).first);
    EXPECT_FALSE(BodyHitAt(9.0f, 110.0f).first);
    EXPECT_EQ(physics.colliderCount(), 1u);
}

TEST_F(HierarchyTest, MovingAnAncestorMovesEveryStaticColliderBelowIt) {
    GameObject& track = world.CreateObject("Track");
    GameObject& row = world.CreateObject("Row", &track);
    Box("Slab", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f), &row);
    Box("Prop", {0.0f, 2.0f, 0.0f}, glm::vec3(1.0f), &track);
    Steps(1);
    track.transform().setPosition({0.0f, 0.0f, 20.0f});
    row.transform().setLocalScale({1.0f, 3.0f, 1.0f}); // the slab now reaches from y = -1.5 to 1.5
    EXPECT_FALSE(BodyHitAt(0.0f).first);
    EXPECT_TRUE(BodyHitAt(1.2f, 20.0f).first);
    EXPECT_TRUE(BodyHitAt(2.0f, 20.0f).first);
}

TEST_F(HierarchyTest, ChangesToAStaticColliderAfterItJoinedReachThePhysicsWorld) {
    // Each change takes the ground away from under a resting crate.
    physics.SetLayersCollide("KRV-Terrain", "Default", false);
    struct Case {
        const char* change;
        std::function<void(GameObject&)> apply;
    };
    const Case cases[] = {
        {"a layer the crate ignores", [](GameObject& ground) { ground.setLayer("KRV-Terrain"); }},
        {"a trigger now", [](GameObject& ground) { ground.GetComponent<BoxCollider>()->setIsTrigger(true); }},
        {"a box moved aside",
         [](GameObject& ground) {
             ground.GetComponent<BoxCollider>()->setCenter({0.0f, 0.0f, 30.0f});
         }},
    };
    float x = 0.0f;
    std::vector<GameObject*> crates;
    std::vector<GameObject*> grounds;
    for (const Case& c : cases) {
        grounds.push_back(&Box(c.change, {x, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f}));
        crates.push_back(&Box("Crate", {x, 0.5f, 0.0f}, glm::vec3(1.0f)));
        Body(*crates.back());
        x += 10.0f;
    }
    Steps(20);
    for (std::size_t i = 0; i < crates.size(); ++i) {
        EXPECT_NEAR(crates[i]->transform().position().y, 0.5f, 0.05f) << cases[i].change;
        cases[i].apply(*grounds[i]);
    }
    Steps(30);
    for (std::size_t i = 0; i < crates.size(); ++i)
        EXPECT_LT(crates[i]->transform().position().y, -0.5f) << cases[i].change;
}

} // namespace physics_test
