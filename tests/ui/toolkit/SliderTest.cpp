#include <gtest/gtest.h>

#include "platform/ui/Slider.h"
#include "UiFixture.h"

namespace {

using ui_test::UiFixture;

constexpr float kLeft = -100.0f; // the slider spans x -100 .. 100 at y 0
constexpr float kWidth = 200.0f;

struct SliderBar {
    engine::Slider& slider;
    engine::RectTransform& fill;
    engine::RectTransform& handle;
};

SliderBar MakeSlider(UiFixture& f, float minValue, float maxValue, bool wholeNumbers) {
    auto& bar = f.Box("Slider", {0, 0}, {kWidth, 30});
    bar.AddComponent<engine::Picture>();
    auto& fill = f.Element("Fill", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}, &bar);
    auto& handle = f.Element("Handle", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {20, 40}, {0, 0}, &bar);
    auto& slider = bar.AddComponent<engine::Slider>([&](engine::Slider& s) {
        s.minValue = minValue;
        s.maxValue = maxValue;
        s.wholeNumbers = wholeNumbers;
        s.fillRect = fill.GetComponent<engine::RectTransform>();
        s.handleRect = handle.GetComponent<engine::RectTransform>();
        s.onValueChanged.push_back(engine::PersistentCall{f.recorder, "Value", 99});
    });
    f.Frame();
    return {slider, *fill.GetComponent<engine::RectTransform>(), *handle.GetComponent<engine::RectTransform>()};
}

// A press sets the value from the finger's place along the slider and a drag follows it, clamped at the
// ends (the finger may leave the slider while dragging); whole numbers round. The fill reaches to the
// value and the handle sits there; the bindings get the new value in place of their own argument.
TEST(SliderTest, ValuesComeFromWhereTheFingerIs) {
    struct Case {
        const char* name;
        float minValue, maxValue;
        bool whole;
        float pressAt, dragTo; // fractions of the width
        float pressed, dragged;
    };
    const Case cases[] = {
        {"fractions", 0, 1, false, 0.37f, 0.8f, 0.37f, 0.8f},
        {"whole numbers round", 0, 10, true, 0.25f, 0.64f, 3, 6},
        {"dragged off the right end", 0, 10, true, 0.5f, 1.6f, 5, 10},
        {"dragged off the left end", -5, 5, false, 0.9f, -0.5f, 4, -5},
        {"a range that does not start at 0", 20, 40, true, 0.51f, 0.0f, 30, 20},
    };
    for (const Case& c : cases) {
        UiFixture f;
        SliderBar s = MakeSlider(f, c.minValue, c.maxValue, c.whole);
        const glm::vec2 press{kLeft + kWidth * c.pressAt, 0};
        f.Down(press);
        f.Frame();
        EXPECT_NEAR(s.slider.value(), c.pressed, 1e-4f) << c.name;
        f.Move({kLeft + kWidth * c.dragTo, 60}); // a drag may wander off the bar
        f.Frame();
        f.Up({kLeft + kWidth * c.dragTo, 60});
        f.Frame();
        EXPECT_NEAR(s.slider.value(), c.dragged, 1e-4f) << c.name;
        const float t = (c.dragged - c.minValue) / (c.maxValue - c.minValue);
        EXPECT_NEAR(s.slider.normalizedValue(), t, 1e-5f) << c.name;
        EXPECT_NEAR(s.fill.anchorMax().x, t, 1e-5f) << c.name;
        EXPECT_NEAR(s.fill.size().x, kWidth * t, 1e-3f) << c.name;
        EXPECT_NEAR(s.handle.anchorMin().x, t, 1e-5f) << c.name;
        EXPECT_NEAR(f.ScreenRectOf(s.handle.gameObject()).min.x + 10.0f, 240.0f + kLeft + kWidth * t, 1e-3f)
            << c.name;
        ASSERT_FALSE(f.recorder->values.empty()) << c.name;
        EXPECT_FLOAT_EQ(f.recorder->values.back(), c.dragged) << c.name;
    }
}

// The bindings hear each change once, not a value that stayed the same, and not a quiet SetValue; a
// slider that is not interactable ignores fingers.
TEST(SliderTest, BindingsHearOnlyChangesAndANonInteractableSliderIgnoresFingers) {
    UiFixture f;
    SliderBar s = MakeSlider(f, 0, 10, true);
    f.Tap({kLeft + kWidth * 0.3f, 0});
    f.Tap({kLeft + kWidth * 0.31f, 0}); // still 3
    s.slider.SetValue(7, false);
    EXPECT_EQ(s.slider.value(), 7.0f);
    EXPECT_NEAR(s.fill.anchorMax().x, 0.7f, 1e-6f) << "visuals follow a quiet change too";
    s.slider.SetValue(12);
    EXPECT_EQ(f.recorder->values, (std::vector<float>{3, 10}));

    s.slider.interactable = false;
    f.Tap({kLeft, 0});
    EXPECT_EQ(s.slider.value(), 10.0f);
}

} // namespace
