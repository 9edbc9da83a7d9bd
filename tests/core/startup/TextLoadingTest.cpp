#include "core/startup/TextLoading.h"

#include "../HubFixture.h"
#include "lang/AllLanguages.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the label shows before the first step.
const std::string kUntouched(1, '-');

class TextLoadingTest : public HubTest {
protected:
    TextLoadingTest() {
        engine::GameObject& object = world.CreateObject("TextLoading");
        label = &object.AddComponent<engine::Label>();
        label->text = kUntouched;
        loading = &object.AddComponent<TextLoading>();
        loading->textLoading = label;
    }
    // Runs to this many seconds after t0 and tells what the label shows.
    std::string At(float seconds) {
        while (world.clock().time() < t0 + seconds - 1e-4f)
            world.Step(0.01f);
        return label->text;
    }

    engine::Label* label = nullptr;
    TextLoading* loading = nullptr;
    float t0 = 0.0f;
};

} // namespace

TEST_F(TextLoadingTest, TheLocalisedWordGetsOneTwoThreeAndNoDotsOneSecondApart) {
    Modules::indexLanguage = 2;
    const std::string word = AllLanguages::topLoading[2];
    ASSERT_EQ(word, "Chargement");
    At(0.5f);
    t0 = world.clock().time();
    loading->CallStart();
    EXPECT_EQ(loading->originText, word);

    // What the label shows and when it changed, over five steps.
    std::vector<std::pair<float, std::string>> shown;
    while (shown.size() < 5 && world.clock().time() < t0 + 6.0f) {
        world.Step(0.01f);
        if (shown.empty() ? label->text != kUntouched : label->text != shown.back().second)
            shown.emplace_back(world.clock().time() - t0, label->text);
    }
    ASSERT_EQ(shown.size(), 5u);
    const std::string expected[] = {word + ".", word + "..", word + "...", word, word + "."};
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].second, expected[i]) << i;
    // Each step lands on the first frame at or after its time, so it may come a frame late.
    EXPECT_NEAR(shown[0].first, 0.25f, 0.015f);
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i].first - shown[i - 1].first, 1.0f, 0.015f) << i;
}

TEST_F(TextLoadingTest, AStartOverBeginsAgainAndAHiddenLabelStops) {
    loading->CallStart();
    At(2.0f);
    ASSERT_EQ(label->text, "Loading..");

    Modules::indexLanguage = 3;
    t0 = world.clock().time();
    loading->CallStart();
    EXPECT_EQ(At(0.22f), "Loading..") << "the label keeps its text until the first step";
    EXPECT_EQ(At(0.3f), "Laden.") << "the count starts over";
    EXPECT_EQ(At(1.2f), "Laden.") << "one step a second: the earlier pending step was cancelled";
    EXPECT_EQ(At(1.3f), "Laden..");

    loading->gameObject().SetActive(false);
    At(4.0f);
    loading->gameObject().SetActive(true);
    EXPECT_FALSE(loading->IsInvoking(TextLoading::kUpdateTextMethod));
    EXPECT_EQ(label->text, "Laden..");
}
