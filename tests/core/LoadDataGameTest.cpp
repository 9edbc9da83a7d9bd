/*
 * Checks what LoadDataGame does on waking: it sets the clock running, counts the launch, stamps
 * two reward timers on a first launch, loads the saved progress and passes its resources object to
 * Modules. Each test prepares the store and the fake device, calls Start, then compares the store
 * and the hub.
 */
#include "HubFixture.h"
#include "core/LoadDataGame.h"

namespace {

class LoadDataGameTest : public HubTest {
protected:
    // The loader wakes when its scene object is created, as a scene file would build it.
    LoadDataGame& Start(engine::GameObject* resources = nullptr) {
        // listResources is set while the scope is still open, so the loader has it before it
        // wakes; the tests check right after Start, with no world step between.
        engine::World::BuildScope build(world);
        auto& loader = world.CreateObject("LoadDataGame").AddComponent<LoadDataGame>();
        loader.listResources = resources;
        return loader;
    }
};

} // namespace

TEST_F(LoadDataGameTest, TheFirstStartCountsOneLaunchAndStartsBothFreeRewardTimers) {
    world.clock().setTimeScale(0.0f);
    device.now = {2026, 5, 17, 8, 30, 15};
    engine::GameObject& resources = world.CreateObject("ListResources");
    Start(&resources);

    EXPECT_EQ(world.clock().timeScale(), 1.0f);
    EXPECT_EQ(store.GetInt("SaveTotalUseGame", -1), 1);
    EXPECT_EQ(Modules::totalUseGame, 1);
    for (const char* timer : {"GetSkis", "GetKey"}) {
        const std::string prefix = timer;
        EXPECT_EQ(store.GetInt(prefix + "Year", 0), 2026) << timer;
        EXPECT_EQ(store.GetInt(prefix + "Month", 0), 5);
        EXPECT_EQ(store.GetInt(prefix + "Day", 0), 17);
        EXPECT_EQ(store.GetInt(prefix + "Hour", 0), 8);
        EXPECT_EQ(store.GetInt(prefix + "Minute", 0), 30);
        EXPECT_EQ(store.GetInt(prefix + "Second", 0), 15);
    }
    // Saved progress is loaded (the key is the device's) and the opponent loader handed over.
    EXPECT_EQ(SaveLoadData::khoaBiMat, device.identifier.substr(0, 5));
    EXPECT_EQ(Modules::totalHeadStart, 3);
    EXPECT_EQ(Modules::listResources.get(), &resources);
}

TEST_F(LoadDataGameTest, LaterStartsKeepTheTimersAndTheCountStopsAtAThousand) {
    store.SetInt("SaveTotalUseGame", 1);
    store.SetInt("GetKeyYear", 2020);
    Start();
    EXPECT_EQ(store.GetInt("SaveTotalUseGame"), 2);
    EXPECT_EQ(store.GetInt("GetKeyYear"), 2020);
    // The stored count of 1 marks a later start, so even a timer that is missing is not begun.
    EXPECT_FALSE(store.HasKey("GetSkisYear"));

    // 999 takes the last step to 1000, 1000 stays, and 5000 is brought down to 1000.
    for (const auto& [stored, after] : {std::pair{999, 1000}, {1000, 1000}, {5000, 1000}}) {
        store.SetInt("SaveTotalUseGame", stored);
        Start();
        EXPECT_EQ(store.GetInt("SaveTotalUseGame"), after) << stored;
        EXPECT_EQ(Modules::totalUseGame, after);
    }
}
