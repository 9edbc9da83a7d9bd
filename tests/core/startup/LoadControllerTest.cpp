/*
 * Follows LoadController from its start to the switch to the main scene, with a simulated clock.
 * CallStart publishes the pools in Modules, and a second later the track builder is started by
 * name. The controller then looks at the builder's progress every 0.02 s and shows it as the bar's
 * fill and colour; a full bar opens the panel and calls its close method, and 1.2 s later
 * "MainGame" loads. The fixture's helpers build the pool and the controller, then step the world
 * until something is seen or time runs out.
 */
#include "core/startup/LoadController.h"

#include "../HubFixture.h"
#include "platform/ui/Picture.h"
#include "track/streaming/CreatePoolTerrains.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A frame is half of the 0.02 s between two looks, fine enough for the tolerances below, which
// span one to five frames.
constexpr float kFrame = 0.01f;
constexpr glm::vec4 kStart{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kEnd{0.0f, 0.5f, 1.0f, 1.0f};

// The transition panel's stand-in: counts its close calls.
class PanelProbe final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(PanelProbe)
    int closes = 0;
    void CallClose() { ++closes; }
    // The controller calls the panel by method name, so CallClose has to be entered under the name
    // the controller uses or the counter would stay at zero.
    void DeclareMethods(engine::MethodTable& table) override {
        Behaviour::DeclareMethods(table);
        table.Add(LoadController::kEffectPanelCloseMethod, &PanelProbe::CallClose);
    }
};

class LoadControllerTest : public HubTest {
protected:
    LoadControllerTest() {
        // The replacement scene builds nothing; it notes how often and when it was loaded. That is
        // why the world has no root objects after the switch.
        world.RegisterScene("MainGame", [this](engine::World& loaded) {
            ++mainLoads;
            loadedAt = loaded.clock().time();
        });
    }

    // A track-piece pool of that many pieces, all in one scene's sequence.
    engine::GameObject& Pool(int pieces) {
        engine::GameObject& object = world.CreateObject("PoolTerrains");
        auto& builder = object.AddComponent<CreatePoolTerrains>();
        // With zero pieces the builder has no scene list and so nothing to build, which makes the
        // bar full at the first look.
        if (pieces > 0)
            builder.listSceneTerrain.emplace_back(
                std::vector<std::string>(static_cast<std::size_t>(pieces), "A00"));
        return object;
    }

    LoadController& Controller(engine::GameObject* pool, engine::GameObject* others = nullptr) {
        engine::World::BuildScope scope(world);
        engine::GameObject& object = world.CreateObject("LoadController");
        auto& controller = object.AddComponent<LoadController>();
        bar = &world.CreateObject("ImgProgress", &object).AddComponent<engine::Picture>();
        bar->fillAmount = 0.0f;
        engine::GameObject& panelObject = world.CreateObject("EffectPanel", &object);
        // The panel starts hidden so that a test can see the controller switch it on.
        panelObject.SetActive(false);
        panel = &panelObject.AddComponent<PanelProbe>();
        // Either pool may be null, and a pool object may lack a builder. The fixture's bar and
        // panel follow the latest call, and they belong to the loading scene, so they shouldn't be
        // read after that scene is gone.
        controller.poolTerrains = pool;
        controller.poolOthers = others;
        controller.imgProgress = bar;
        controller.colorStart = kStart;
        controller.colorEnd = kEnd;
        controller.effectPanel = &panelObject;
        return controller;
    }

    void Frame() { world.Step(kFrame); }
    // The condition is tested before each frame, so one that already holds costs no time. Running
    // out of time is not a failure here; the caller has to check the outcome itself.
    template <class Condition> void Until(Condition&& condition, float maxSeconds = 6.0f) {
        for (float t = 0.0f; t < maxSeconds && !condition(); t += kFrame)
            Frame();
    }

    engine::Picture* bar = nullptr;
    PanelProbe* panel = nullptr;
    int mainLoads = 0;
    float loadedAt = -1.0f;
};

void ExpectBlend(const engine::Picture& bar) {
    // A fill of 0.5 lies midway between the colours and gives (0.5, 0.25, 0.5, 1).
    const glm::vec4 expected = kStart + (kEnd - kStart) * bar.fillAmount;
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(bar.color[c], expected[c], 1e-5f) << "fill " << bar.fillAmount;
}

} // namespace

TEST_F(LoadControllerTest, WithNothingToBuildTheMainSceneLoadsOneSecondAndTheTwoWaitsAfterTheStart) {
    enum class PoolKind { completesAtOnce, withoutBuilder, none };
    // A missing pool and a pool without a builder must behave like a finished one, or the game
    // would hang on the loading screen.
    for (PoolKind kind : {PoolKind::completesAtOnce, PoolKind::withoutBuilder, PoolKind::none}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The rounds share one world, so the counter is reset and times are measured from start:
        // the clock keeps running from round to round.
        mainLoads = 0;
        engine::GameObject* pool = nullptr;
        if (kind == PoolKind::completesAtOnce) pool = &Pool(0);
        if (kind == PoolKind::withoutBuilder) pool = &world.CreateObject("BarePool");
        engine::GameObject& others = world.CreateObject("PoolOthers");
        LoadController& controller = Controller(pool, &others);
        const float start = world.clock().time();

        controller.CallStart();
        EXPECT_EQ(Modules::poolTerrains.get(), pool);
        EXPECT_EQ(Modules::poolOthers.get(), &others);
        if (kind == PoolKind::completesAtOnce) {
            auto* builder = pool->GetComponent<CreatePoolTerrains>();
            // Stopping at 0.99 s, just short of the second, catches a builder that starts early;
            // the next wait allows 0.05 s for the real start.
            Until([&] { return world.clock().time() - start >= 0.99f; });
            EXPECT_FALSE(builder->mesStart) << "the builder waits for the first second";
            Until([&] { return builder->mesStart; }, 0.05f);
            EXPECT_TRUE(builder->mesStart) << "started by name after a second";
        }

        Until([&] { return panel->closes > 0; });
        ASSERT_EQ(panel->closes, 1);
        // One second until the builder is started plus 0.02 s until the first look.
        EXPECT_NEAR(world.clock().time() - start, 1.02f, 0.025f) << "the bar is full at the first look";
        EXPECT_TRUE(panel->gameObject().activeSelf());
        EXPECT_EQ(bar->fillAmount, 1.0f);
        ExpectBlend(*bar);

        Until([&] { return mainLoads > 0; });
        ASSERT_EQ(mainLoads, 1);
        // The sum is 2.22 s: the first second, one look and 1.2 s with the panel open.
        EXPECT_NEAR(loadedAt - start, 1.0f + 0.02f + 1.2f, 0.03f);
        EXPECT_EQ(world.sceneName(), "MainGame");
        EXPECT_EQ(world.roots().size(), 0u) << "the loading scene is gone";
    }
}

TEST_F(LoadControllerTest, APoolOfTenPiecesFillsTheBarStepByStepInBlendedColours) {
    engine::GameObject& pool = Pool(10);
    LoadController& controller = Controller(&pool);
    controller.CallStart();

    std::vector<float> fills;
    float fullAt = -1.0f;
    // The condition doubles as a recorder: after a frame it notes the fill if it changed and
    // checks the colour, then stops at the first full bar.
    Until([&] {
        if (bar->fillAmount != (fills.empty() ? 0.0f : fills.back())) {
            fills.push_back(bar->fillAmount);
            ExpectBlend(*bar);
            if (bar->fillAmount == 1.0f) fullAt = world.clock().time();
        }
        return fullAt >= 0.0f;
    });
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.back(), 1.0f);
    // The bar may stand still between looks but must not go back.
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    // Looks and building both run every 0.02 s, so a look can now and then find two new pieces;
    // ten pieces may therefore show as somewhat fewer steps.
    EXPECT_GE(fills.size(), 8u) << "one look every 0.02 s while a piece is built every physics step";
    // The first change shows one piece or two, 0.1 or 0.2; the tolerance admits both.
    EXPECT_NEAR(fills.front(), 0.1f, 0.11f);
    // Ten pieces at 0.02 s each after the first second give 1.2 s. The time is not taken relative
    // to a start, so this counts on a clock that begins at zero.
    EXPECT_NEAR(fullAt, 1.0f + 10 * 0.02f, 0.05f);
    EXPECT_EQ(panel->closes, 1);

    Until([&] { return mainLoads > 0; });
    EXPECT_NEAR(loadedAt - fullAt, 1.2f, 0.02f);
}

TEST_F(LoadControllerTest, TheSceneLoadCancelsWhatElseTheScreenHadPending) {
    engine::GameObject& pool = Pool(0);
    LoadController& controller = Controller(&pool);
    world.KeepOnSceneChange(controller.gameObject()); // so a second load could still fire
    controller.CallStart();
    // The frame in between puts the second start's calls 0.01 s behind the first's, so they are
    // still pending when the scene loads.
    Frame();
    controller.CallStart(); // a second start a frame later
    Until([&] { return mainLoads > 0; });
    // Three more seconds outlast the whole 2.22 s sequence, so a second load left pending would
    // have happened by now.
    Until([] { return false; }, 3.0f);
    EXPECT_EQ(mainLoads, 1);
    EXPECT_FALSE(controller.IsInvoking());
}
