/*
 * These tests check which contact and trigger calls reach the components of two touching objects,
 * and what those calls carry. ContactLog2D sits on an object and stores each call in order of
 * arrival; the tests drop panels with the fixture, run enough steps for them to land, and then
 * read the logs. The last test has the log destroy and disable objects from inside the call
 * itself, while the step is still reporting contacts.
 */
#include "Physics2DFixture.h"
#include "platform/object/Behaviour.h"
#include "platform/physics2d/Collision2D.h"

#include <string>
#include <vector>

namespace physics2d_test {
namespace {

// Writes down the contact and trigger calls its object receives.
struct ContactLog2D : Behaviour {
    ENGINE_CLONEABLE(ContactLog2D)
    struct Entry {
        std::string kind; // "enter" or "trigger"
        // Kept as a string of its own, so the entry can still be read after the other object is
        // destroyed.
        std::string other;
        Collision2D collision;
    };
    std::vector<Entry> entries;
    // When set, the first contact destroys the other object and disables this one's box.
    bool removeOnContact = false;

    void OnCollisionEnter2D(const Collision2D& c) override {
        // The entry is written before anything is removed, while the other object can still give
        // its name.
        entries.push_back({"enter", c.gameObject->name(), c});
        if (removeOnContact) {
            world().Destroy(*c.gameObject);
            c.thisCollider->setEnabled(false);
        }
    }
    void OnTriggerEnter2D(BoxCollider2D& other) override {
        // A trigger call brings only the other box, so the collision part stays at its defaults.
        entries.push_back({"trigger", other.gameObject().name(), {}});
    }
};

class Contact2DTest : public Physics2DTest {};

TEST_F(Contact2DTest, LandingIsReportedOnceToBothSides) {
    auto& floorLog = Floor().AddComponent<ContactLog2D>();
    Rigidbody2D& panel = Panel("Panel", {240.0f, 300.0f});
    auto& panelLog = panel.gameObject().AddComponent<ContactLog2D>();
    // The panel drops 260 units in about 0.73 s. The rest of the 2 s it lies on the floor, where a
    // contact reported every step would fill the log.
    Steps(100);

    ASSERT_EQ(panelLog.entries.size(), 1u) << "resting on the floor is not a new contact each step";
    ASSERT_EQ(floorLog.entries.size(), 1u);
    using Entry = ContactLog2D::Entry;
    const Entry& landed = panelLog.entries[0];
    EXPECT_EQ(landed.kind, "enter");
    EXPECT_EQ(landed.other, "Floor");
    // The floor is a box without a Rigidbody2D, so there is no body to name.
    EXPECT_EQ(landed.collision.rigidbody, nullptr);
    EXPECT_EQ(landed.collision.thisCollider, panel.gameObject().GetComponent<BoxCollider2D>());
    EXPECT_NEAR(landed.collision.normal.y, 1.0f, 1e-4f)
        << "the normal points at the receiver: up, off the floor";
    EXPECT_NEAR(landed.collision.point.y, 0.0f, 2.0f);
    // The contact may lie anywhere along the panel's bottom edge, 100 units to either side of its
    // centre.
    EXPECT_NEAR(landed.collision.point.x, 240.0f, 100.5f);
    EXPECT_LT(landed.collision.relativeVelocity.y, -500.0f) << "it came down fast";

    // The floor gets the same contact seen from its side: the normal and the relative velocity
    // both change sign.
    const Entry& hit = floorLog.entries[0];
    EXPECT_EQ(hit.other, "Panel");
    EXPECT_EQ(hit.collision.rigidbody, &panel);
    EXPECT_NEAR(hit.collision.normal.y, -1.0f, 1e-4f);
    EXPECT_GT(hit.collision.relativeVelocity.y, 500.0f);
}

TEST_F(Contact2DTest, TriggerBoxesReportOverlapAndLetBodiesThrough) {
    Floor();
    GameObject& sensor = Box("Sensor", {240.0f, 200.0f}, {300.0f, 20.0f});
    sensor.GetComponent<BoxCollider2D>()->setIsTrigger(true);
    auto& sensorLog = sensor.AddComponent<ContactLog2D>();
    Rigidbody2D& panel = Panel("Panel", {240.0f, 300.0f});
    auto& panelLog = panel.gameObject().AddComponent<ContactLog2D>();
    Steps(100);

    ASSERT_EQ(sensorLog.entries.size(), 1u);
    EXPECT_EQ(sensorLog.entries[0].kind, "trigger");
    EXPECT_EQ(sensorLog.entries[0].other, "Panel");
    // The order matters here: the sensor's top is at y = 210, so the panel must meet it before the
    // floor.
    ASSERT_EQ(panelLog.entries.size(), 2u);
    EXPECT_EQ(panelLog.entries[0].kind, "trigger");
    EXPECT_EQ(panelLog.entries[0].other, "Sensor");
    EXPECT_EQ(panelLog.entries[1].kind, "enter");
    EXPECT_EQ(panelLog.entries[1].other, "Floor");
    EXPECT_NEAR(At(panel).y, 40.0f, 1.5f) << "the panel fell through the trigger onto the floor";
}

TEST_F(Contact2DTest, ACallMayRemoveEitherSide) {
    // Two panels land on the floor in the same step; at the first landing it hears of, the floor's log
    // destroys that panel and switches its own box off, so the second landing is told to nobody.
    auto& floorLog = Floor().AddComponent<ContactLog2D>();
    floorLog.removeOnContact = true;
    // Equal heights make both panels land in the same step, and 80 units between them keep them
    // from touching each other.
    Panel("Left", {100.0f, 200.0f}).gameObject().AddComponent<ContactLog2D>();
    Panel("Right", {380.0f, 200.0f}).gameObject().AddComponent<ContactLog2D>();
    Steps(60);
    ASSERT_EQ(floorLog.entries.size(), 1u);
    EXPECT_FALSE(world.Find("Floor")->GetComponent<BoxCollider2D>()->enabled());
    // Which landing is reported first is left open, so the test reads the name from the log and
    // works out the survivor from it.
    const std::string gone = floorLog.entries[0].other;
    EXPECT_EQ(world.Find(gone), nullptr);
    GameObject* survivor = world.Find(gone == "Left" ? "Right" : "Left");
    ASSERT_NE(survivor, nullptr);
    EXPECT_TRUE(survivor->GetComponent<ContactLog2D>()->entries.empty());
    EXPECT_LT(survivor->transform().position().y, -100.0f) << "with the floor's box off it fell through";
}

} // namespace
} // namespace physics2d_test
