/*
 * Checks how a gradient colours a label's vertices and how the two stay linked. The tests put both
 * components on one object, then call the label's colour effect directly on four fixed positions,
 * so no text has to be laid out or drawn. They cover the blend along each axis, copies made with
 * Instantiate, and two gradients competing for one label. In each case the label's colorEffect
 * reference decides which gradient, if any, does the colouring.
 */
#include <gtest/gtest.h>

#include "platform/object/World.h"
#include "platform/ui/Label.h"
#include "track/look/Gradient.h"

namespace {
void ExpectColor(const glm::vec4& actual, const glm::vec4& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "channel " << i;
}

// Bottom-left, top and middle vertices of a small text.
const std::vector<glm::vec2> kPositions = {{0, 0}, {10, 20}, {5, 10}, {3, 40}};

// The colours start at zero, so a result of zero means that no effect wrote to the vertex.
std::vector<glm::vec4> LayOut(const engine::Label& label) {
    std::vector<glm::vec4> colors(kPositions.size(), glm::vec4(0.0f));
    label.ApplyColorEffect(kPositions, colors);
    return colors;
}

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kOrange{1, 0.59f, 0, 1};
} // namespace

TEST(GradientTest, BlendsFromEndColorAtTheBottomToStartColorAtTheTop) {
    engine::World world;
    engine::GameObject& object = world.CreateObject("Text");
    auto& label = object.AddComponent<engine::Label>();
    auto& gradient = object.AddComponent<Gradient>();
    gradient.StartColor = kWhite;
    gradient.EndColor = kOrange;
    ASSERT_EQ(label.colorEffect.get(), &gradient) << "an enabled gradient is its label's colour effect";

    std::vector<glm::vec4> colors = LayOut(label);
    ExpectColor(colors[0], gradient.EndColor);
    ExpectColor(colors[3], gradient.StartColor);
    // The heights run from 0 to 40 and this vertex is at y = 20, half way up. Its green is
    // therefore (1 + 0.59) / 2 = 0.795.
    ExpectColor(colors[1], (gradient.StartColor + gradient.EndColor) * 0.5f);

    // The vertex at height 0.5 of the range loses that half to the offset and ends up at 0, the
    // end colour.
    gradient.Offset = 0.5f; // shifted towards the end colour: the middle is now fully EndColor
    colors = LayOut(label);
    ExpectColor(colors[1], gradient.EndColor);

    // Now x counts, from 0 to 10. Vertex 1 is at x = 10 and gets the full start colour, although
    // it is only half way up.
    gradient.GradientType = Gradient::Type::Horizontal;
    gradient.Offset = 0.0f;
    colors = LayOut(label);
    ExpectColor(colors[0], gradient.EndColor);
    ExpectColor(colors[1], gradient.StartColor); // the right-most vertex

    object.SetActive(false);
    EXPECT_FALSE(label.colorEffect) << "a disabled gradient leaves the label's colours alone";
    ExpectColor(LayOut(label)[0], glm::vec4(0.0f));
}

TEST(GradientTest, ACopiedLabelIsColouredByTheCopysOwnGradient) {
    engine::World world;
    engine::GameObject& title = world.CreateObject("Title");
    auto& label = title.AddComponent<engine::Label>();
    auto& gradient = title.AddComponent<Gradient>();
    gradient.StartColor = kWhite;
    gradient.EndColor = kOrange;

    // Under a hidden parent the copy's gradient has not been enabled yet: the copied reference alone
    // must already lead to the copy's gradient, not the template's.
    engine::GameObject& hidden = world.CreateObject("Hidden");
    hidden.SetActive(false);
    engine::GameObject& copy = world.Instantiate(title, &hidden);
    auto* copyLabel = copy.GetComponent<engine::Label>();
    auto* copyGradient = copy.GetComponent<Gradient>();
    ASSERT_NE(copyLabel, nullptr);
    ASSERT_NE(copyGradient, nullptr);
    ASSERT_NE(copyGradient, &gradient);
    // Checked while the parent is still hidden, and again after it is shown, so enabling the copy
    // must not change the link either.
    EXPECT_EQ(copyLabel->colorEffect.get(), copyGradient);
    hidden.SetActive(true);
    EXPECT_EQ(copyLabel->colorEffect.get(), copyGradient);

    // The template changes colour (a result panel turning green); the copy keeps its own.
    const glm::vec4 green{0, 1, 0, 1};
    gradient.EndColor = green;
    // Vertex 0 is the lowest and shows the pure end colour; vertex 3 is the highest and shows the
    // pure start colour. One vertex is thus enough to check each colour.
    ExpectColor(LayOut(*copyLabel)[0], kOrange);
    ExpectColor(LayOut(label)[0], green);
    copyGradient->StartColor = green;
    ExpectColor(LayOut(*copyLabel)[3], green);
    ExpectColor(LayOut(label)[3], kWhite);
}

TEST(GradientTest, DisablingAGradientLeavesAnEffectThatTookOverInPlace) {
    engine::World world;
    engine::GameObject& object = world.CreateObject("Text");
    auto& label = object.AddComponent<engine::Label>();
    auto& first = object.AddComponent<Gradient>();
    auto& second = object.AddComponent<Gradient>();
    second.EndColor = kOrange;
    ASSERT_EQ(label.colorEffect.get(), &second) << "the last gradient enabled takes the label over";

    // The label refers to the second gradient by now, so the first may not clear the reference
    // when it is disabled.
    first.setEnabled(false);
    EXPECT_EQ(label.colorEffect.get(), &second);
    ExpectColor(LayOut(label)[0], kOrange);

    second.setEnabled(false);
    EXPECT_FALSE(label.colorEffect);
    // Enabling it again takes over the label, which has had no effect since the second was
    // disabled.
    first.setEnabled(true);
    EXPECT_EQ(label.colorEffect.get(), &first);
}
