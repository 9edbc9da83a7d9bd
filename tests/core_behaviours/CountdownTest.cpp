#include "BehaviourFixture.h"
#include "core/behaviours/MessageTimeCount.h"
#include "core/behaviours/UpdateCountTime.h"
#include "lang/AllLanguages.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"
#include "scenes/effects/CountEffect.h"

#include <vector>

namespace {

// Writes down each number the counting number shows: at its start, at every count step (it hears the
// steps too, after UpdateCountTime) and when the dialog hides it, which is how the last number is seen
// (the number is gone at the end of that frame).
class CountProbe final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(CountProbe)
    static inline std::vector<std::string>* shown = nullptr;

    void Start() override { Record(); }
    void OnDisable() override { Record(); }
    void Step() { Record(); }
    void DeclareMethods(engine::MethodTable& table) override {
        Behaviour::DeclareMethods(table);
        table.Add(UpdateCountTime::kUpdateValueCountMethod, &CountProbe::Step);
    }

private:
    void Record() {
        if (shown == nullptr || !started()) return;
        const std::string& text = gameObject().GetComponent<engine::Label>()->text;
        if (shown->empty() || shown->back() != text) shown->push_back(text);
    }
};

struct CountCase {
    int numberBegin;
    std::vector<std::string> shown;
};

class CountdownTest : public BehaviourTest, public ::testing::WithParamInterface<CountCase> {
protected:
    CountdownTest() {
        CountProbe::shown = &shown;
        engine::GameObject& templates = world().CreateObject("Templates");
        engine::GameObject& effect = tolvane::BuildCountEffect(world(), &templates);
        effect.AddComponent<CountProbe>();

        dialog = &world().CreateObject("MesTimeCount");
        title = &world().CreateObject("TextStartIn", dialog).AddComponent<engine::Label>();
        count = &dialog->AddComponent<MessageTimeCount>();
        count->effectTimeShow = &effect;
        count->textStartIn = title;
    }
    ~CountdownTest() override { CountProbe::shown = nullptr; }

    std::vector<std::string> shown;
    engine::GameObject* dialog = nullptr;
    engine::Label* title = nullptr;
    MessageTimeCount* count = nullptr;
};

TEST_P(CountdownTest, CountsDownOnRealTimeWhileTheGameStandsStillAndResumesOnZero) {
    const CountCase& c = GetParam();
    Modules::indexLanguage = 1;
    count->numberBegin = c.numberBegin;
    world().clock().setTimeScale(0.0f); // the pause dialog stopped the game
    const float gameTime = world().clock().time();

    count->StartCount();
    EXPECT_EQ(title->text, AllLanguages::playStartIn[1]);
    ASSERT_EQ(dialog->childCount(), 2u);
    const engine::Handle<engine::GameObject> number = dialog->child(1);
    EXPECT_TRUE(number->activeSelf());
    EXPECT_EQ(number->transform().localPosition(), count->pointShow);

    // Each number stays one step; until the last the game is still paused.
    const double seconds = c.numberBegin * tolvane::kCountStepSeconds;
    test.Seconds(seconds - 0.1);
    EXPECT_EQ(world().clock().timeScale(), 0.0f);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(world().clock().time(), gameTime);

    test.Seconds(0.2);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(world().clock().timeScale(), 1.0f);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_FALSE(number) << "the number removes itself";

    // The resumed game moves on; the dialog stays hidden and nothing counts any more.
    test.Seconds(2.0);
    EXPECT_EQ(shown, c.shown);
    EXPECT_GT(world().clock().time(), gameTime);
}

INSTANTIATE_TEST_SUITE_P(FromThreeAndFromOne, CountdownTest,
                         ::testing::Values(CountCase{3, {"3", "2", "1", "0"}}, CountCase{1, {"1", "0"}}),
                         [](const auto& info) { return "From" + std::to_string(info.param.numberBegin); });

TEST_F(BehaviourTest, ACountdownWithoutItsNumberLeavesTheGamePaused) {
    engine::GameObject& dialog = world().CreateObject("MesTimeCount");
    auto& count = dialog.AddComponent<MessageTimeCount>();
    world().clock().setTimeScale(0.0f);
    count.StartCount();
    test.Seconds(5.0);
    EXPECT_EQ(world().clock().timeScale(), 0.0f);
    EXPECT_TRUE(dialog.activeSelf());
}

} // namespace
