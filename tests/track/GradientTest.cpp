#include <gtest/gtest.h>

#include "platform/object/World.h"
#include "platform/ui/Label.h"
#include "track/look/Gradient.h"

namespace {
void ExpectColor(const glm::vec4& actual, const glm::vec4& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "channel " << i;
}
} // namespace

TEST(GradientTest, BlendsFromEndColorAtTheBottomToStartColorAtTheTop) {
    engine::World world;
    engine::GameObject& object = world.CreateObject("Text");
    auto& label = object.AddComponent<engine::Label>();
    auto& gradient = object.AddComponent<Gradient>();
    gradient.StartColor = {1, 1, 1, 1};
    gradient.EndColor = {1, 0.59f, 0, 1};
    ASSERT_TRUE(label.colorHook) << "an enabled gradient hooks into its label";

    const std::vector<glm::vec2> positions = {{0, 0}, {10, 20}, {5, 10}, {3, 40}};
    std::vector<glm::vec4> colors(positions.size(), glm::vec4(0.0f));
    label.colorHook(positions, colors);
    ExpectColor(colors[0], gradient.EndColor);
    ExpectColor(colors[3], gradient.StartColor);
    ExpectColor(colors[1], (gradient.StartColor + gradient.EndColor) * 0.5f);

    gradient.Offset = 0.5f; // shifted towards the end colour: the middle is now fully EndColor
    label.colorHook(positions, colors);
    ExpectColor(colors[1], gradient.EndColor);

    gradient.GradientType = Gradient::Type::Horizontal;
    gradient.Offset = 0.0f;
    label.colorHook(positions, colors);
    ExpectColor(colors[0], gradient.EndColor);
    ExpectColor(colors[1], gradient.StartColor); // the right-most vertex

    object.SetActive(false);
    EXPECT_FALSE(label.colorHook) << "a disabled gradient leaves the label's colours alone";
}
