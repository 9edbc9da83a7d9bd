#include <cmath>

#include <gtest/gtest.h>

#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "UiFixture.h"

namespace {

using ui_test::UiFixture;

constexpr glm::vec2 kViewSize{300, 400};

// A scroll list over the centre of the screen: a 300 x 400 viewport whose content is 1200 long along
// its axis (and as wide as the viewport across), resting at its start (top, or left).
struct ScrollList {
    UiFixture& f;
    engine::GameObject& viewport;
    engine::GameObject& content;
    engine::ScrollRect& scroll;

    ScrollList(UiFixture& fixture, bool vertical, float length = 1200)
        : f(fixture), viewport(f.Box("List", {0, 0}, kViewSize)),
          content(vertical ? f.Element("Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, length}, {0, 0}, &viewport)
                           : f.Element("Content", {0, 0}, {0, 1}, {0, 0.5f}, {length, 0}, {0, 0}, &viewport)),
          scroll(viewport.AddComponent<engine::ScrollRect>()) {
        viewport.AddComponent<engine::Picture>();
        viewport.AddComponent<engine::RectMask>();
        scroll.vertical = vertical;
        scroll.horizontal = !vertical;
        scroll.content = content.GetComponent<engine::RectTransform>();
        f.Frame();
    }
    float Along(glm::vec2 v) const { return scroll.vertical ? v.y : v.x; }
    float Position() const { return Along(glm::vec2(content.transform().localPosition())); }
    float Over() const { return Along(scroll.Overshoot()); }
    float Speed() const { return Along(scroll.velocity()); }
    glm::vec2 Dir() const { return scroll.vertical ? glm::vec2(0, 1) : glm::vec2(1, 0); }
};

// Pulled past its start and let go with the finger still, the list springs back inside its range within
// a few times `elasticity`, each frame nearer and never beyond the end — on either axis, at any
// elasticity, and with the game clock stopped (it runs on unscaled time).
TEST(ScrollRectTest, AnOverDragReturnsWithinAFewTimesElasticityWithoutOvershoot) {
    struct Case {
        bool vertical;
        float elasticity;
        float timeScale;
    };
    const Case cases[] = {{true, 0.1f, 1.0f}, {true, 0.3f, 1.0f}, {false, 0.1f, 1.0f}, {true, 0.1f, 0.0f}};
    for (const Case& c : cases) {
        UiFixture f;
        ScrollList list(f, c.vertical);
        list.scroll.elasticity = c.elasticity;
        f.tw.world().clock().setTimeScale(c.timeScale);
        const std::string name = std::string(c.vertical ? "vertical" : "horizontal") + " elasticity " +
                                 std::to_string(c.elasticity) + " time scale " + std::to_string(c.timeScale);
        const float start = list.Position();
        // Pull the content back past its start: down for a vertical list, right for a horizontal one.
        const glm::vec2 pull = c.vertical ? glm::vec2(0, -160) : glm::vec2(160, 0);
        f.DragTo({0, 0}, pull, 8);
        f.Frame(10); // held still
        const float pulled = list.Over();
        ASSERT_NE(pulled, 0.0f) << name;
        EXPECT_LT(std::fabs(pulled), 150.0f) << name << ": the pull is resisted";
        f.Up(pull);

        float previous = std::fabs(pulled);
        int frames = 0;
        for (; list.Over() != 0.0f && frames < 200; ++frames) {
            f.Frame();
            const float now = list.Over();
            EXPECT_LE(std::fabs(now), previous) << name << " frame " << frames;
            EXPECT_TRUE(now == 0.0f || std::signbit(now) == std::signbit(pulled)) << name << ": crossed the end";
            previous = std::fabs(now);
        }
        EXPECT_EQ(list.Over(), 0.0f) << name;
        EXPECT_LE(static_cast<float>(frames) * f.dt(), 6.0f * c.elasticity) << name;
        EXPECT_NEAR(list.Position(), start, 1e-3f) << name << ": back at its start";
        f.Frame(5);
        EXPECT_EQ(list.Speed(), 0.0f) << name << ": at rest";
    }
}

// Caught again while it springs back, the list stays under the finger instead of jumping, and the new
// drag pulls on from there.
TEST(ScrollRectTest, CaughtWhileReturningItStaysUnderTheFinger) {
    UiFixture f;
    ScrollList list(f, true);
    f.DragTo({0, 0}, {0, -160}, 8);
    f.Up({0, -160});
    f.Frame(3);
    f.Down({0, 0});
    f.Frame(); // a press alone does not stop it
    const float returning = list.Over();
    ASSERT_LT(returning, -1.0f);
    f.Move({0, -20}); // past the threshold: the drag begins here
    f.Frame();
    EXPECT_NEAR(list.Over(), returning, 0.05f);
    f.Move({0, -40});
    f.Frame();
    EXPECT_LT(list.Over(), returning) << "pulled farther";
    EXPECT_GT(list.Over(), returning - 20.0f) << "against the rubber band";
    f.Up({0, -40});
}

// Flung and let go, the list glides on in the direction of the fling, slower every frame, until it stops
// (or reaches its end and is pulled back inside); without inertia it stops where it is let go.
TEST(ScrollRectTest, AFlingGlidesOnAndSlowsUnlessInertiaIsOff) {
    for (const bool inertia : {true, false}) {
        UiFixture f;
        ScrollList list(f, true, 4000);
        list.scroll.inertia = inertia;
        f.DragTo({0, -150}, {0, 150}, 5); // 300 pixels in 5 frames
        f.Up({0, 150});
        const float released = list.Position();
        f.Frame();
        if (!inertia) {
            f.Frame(10);
            EXPECT_EQ(list.Position(), released);
            EXPECT_EQ(list.Speed(), 0.0f);
            continue;
        }
        float speed = list.Speed();
        ASSERT_GT(speed, 500.0f) << "the fling's speed was measured";
        float position = list.Position();
        int frames = 0;
        while (list.Speed() != 0.0f && frames < 1000) {
            f.Frame();
            ++frames;
            EXPECT_LT(list.Speed(), speed) << "frame " << frames;
            if (list.Speed() != 0.0f) {
                EXPECT_GT(list.Position(), position) << "frame " << frames;
            }
            EXPECT_GE(list.Position(), position) << "frame " << frames;
            speed = list.Speed();
            position = list.Position();
        }
        EXPECT_EQ(list.Speed(), 0.0f) << "it comes to rest";
        EXPECT_EQ(list.Over(), 0.0f);
        EXPECT_GT(list.Position() - released, 200.0f) << "it glided a good way";
        // The speed kept after one second is decelerationRate.
        UiFixture g;
        ScrollList again(g, true, 40000);
        g.DragTo({0, -150}, {0, 150}, 5);
        g.Up({0, 150});
        g.Frame();
        const float first = again.Speed();
        g.Seconds(1.0);
        EXPECT_NEAR(again.Speed() / first, again.scroll.decelerationRate, 0.01f);
    }
}

// normalizedPosition reads 0 at the start and 1 at the far end; content that fits the viewport rests at
// the top whichever way it is dragged.
TEST(ScrollRectTest, NormalizedPositionAndContentThatFits) {
    UiFixture f;
    ScrollList list(f, true);
    EXPECT_FLOAT_EQ(list.scroll.normalizedPosition().y, 0.0f);
    f.DragTo({0, -190}, {0, 190}, 4);
    f.Up({0, 190});
    f.Frame(120);
    f.DragTo({0, -190}, {0, 190}, 4);
    f.Up({0, 190});
    f.Frame(120);
    f.DragTo({0, -190}, {0, 190}, 4);
    f.Up({0, 190});
    f.Frame(200);
    EXPECT_NEAR(list.scroll.normalizedPosition().y, 1.0f, 1e-4f) << "dragged to the bottom end";
    EXPECT_EQ(list.Over(), 0.0f);

    UiFixture g;
    ScrollList shortList(g, true, 250);
    const float top = shortList.Position();
    for (const float pull : {120.0f, -120.0f}) {
        g.DragTo({0, 0}, {0, pull}, 4);
        g.Up({0, pull});
        g.Frame(60);
        EXPECT_NEAR(shortList.Position(), top, 1e-3f) << "pulled by " << pull;
    }
}

} // namespace
