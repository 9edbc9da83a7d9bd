#include "PickupsFixture.h"
#include "run/pickups/MoveToMagnet.h"
#include "track/streaming/TerrainController.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

// The sky items of a flight. The track is a controller that stays still (disabled) with one piece that
// the test moves towards the hero by hand, a coin's spacing at a time, so that each advance lays one coin.
class HighItemsTest : public PickupsTest {
protected:
    HighItemsTest() : sky(Effects(1)) {
        engine::GameObject& trackObject = world().CreateObject("Track");
        track =
            &trackObject.AddComponent<TerrainController>([](TerrainController& t) { t.setEnabled(false); });
        piece = &world().CreateObject("Piece");
        track->listShowTerrain.emplace_back(piece);
        for (int i = 0; i < kCoins; ++i)
            sky.listCoins.emplace_back(&SkyObject(TypeItems::coin));
    }

    engine::GameObject& SkyObject(TypeItems kind) {
        ItemInformation& item = Item(kind, glm::vec3(0.0f), 1, &sky.gameObject());
        item.heightItem = true;
        item.gameObject().SetActive(false);
        return item.gameObject();
    }
    void AddItems(TypeItems kind, int count) {
        for (int i = 0; i < count; ++i)
            sky.listItems.emplace_back(&SkyObject(kind));
    }
    // The track moves one coin spacing; the controller lays at most one coin in that step.
    void Advance() {
        piece->transform().Translate({0.0f, 0.0f, -sky.distance});
        const double before = world().clock().fixedTime();
        do
            tw.Frames(1);
        while (world().clock().fixedTime() < before + 0.5 * world().clock().fixedDeltaTime());
    }
    // The x of the coin laid last.
    float LastCoinX() const {
        return sky.listCoins[static_cast<std::size_t>(sky.oldIndexCoins)]->transform().position().x;
    }
    // The lanes of the sky power-ups that were laid in the last advance (they are the farthest out).
    std::vector<int> NewItemLanes() const {
        std::vector<int> lanes;
        for (const auto& item : sky.listItems)
            if (item->activeInHierarchy() &&
                std::abs(item->transform().position().z - sky.farMaxItems) < 1e-3f)
                lanes.push_back(static_cast<int>(std::lround(item->transform().position().x / 5.0f)));
        std::sort(lanes.begin(), lanes.end());
        return lanes;
    }
    int ShownItems() const {
        int shown = 0;
        for (const auto& item : sky.listItems)
            shown += item->activeInHierarchy() ? 1 : 0;
        return shown;
    }

    static constexpr int kCoins = 16; // more than fit between the far end and the point they are left behind

    HighItemsController& sky;
    TerrainController* track = nullptr;
    engine::GameObject* piece = nullptr;
};

namespace {

// The coins laid, split into lane runs: a run after the first begins with its coin half-way between
// the lanes.
std::vector<std::vector<float>> LaneRuns(const std::vector<float>& xs) {
    std::vector<std::vector<float>> runs(1);
    for (const float x : xs) {
        if (std::abs(std::abs(x) - 2.5f) < 1e-4f) runs.emplace_back();
        runs.back().push_back(x);
    }
    return runs;
}

} // namespace

TEST_F(HighItemsTest, CoinsComeInLaneRunsThatChangeLaneHalfWay) {
    Modules::useRocket = true;
    sky.rangeChange = {3.0f, 4.0f}; // every run is drawn 3 long
    std::vector<float> xs;
    for (int i = 0; i < 40; ++i) {
        Advance();
        xs.push_back(LastCoinX());
        const engine::GameObject& coin = *sky.listCoins[static_cast<std::size_t>(sky.oldIndexCoins)];
        ASSERT_EQ(coin.transform().position().y, sky.heighItems);
        ASSERT_EQ(coin.transform().position().z, sky.farMaxItems);
    }
    const auto runs = LaneRuns(xs);
    ASSERT_GE(runs.size(), 10u);
    // The flight opens in the lane of the run; each run ends once the count reaches the drawn length,
    // and the next one, counted on from its start, lays its half-way coin and one more.
    EXPECT_EQ(runs[0], (std::vector<float>{0.0f, 0.0f, 0.0f}));
    int previousLane = 0;
    for (std::size_t r = 1; r + 1 < runs.size(); ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(runs[r].size(), 2u);
        const int lane = static_cast<int>(std::lround(runs[r][1] / 5.0f));
        EXPECT_EQ(runs[r][1], 5.0f * static_cast<float>(lane));
        // The middle lane after an edge one, an edge one after the middle.
        EXPECT_EQ(lane == 0, previousLane != 0);
        EXPECT_EQ(runs[r][0], 2.5f * static_cast<float>(lane + previousLane));
        previousLane = lane;
    }
}

TEST_F(HighItemsTest, RunLengthsAreDrawnFromTheRoundedRange) {
    Modules::useCable = true;
    sky.rangeChange = {2.5f, 4.5f}; // rounded halves to even: lengths 2 or 3 (counted from 1)
    std::vector<float> xs;
    for (int i = 0; i < 60; ++i) {
        Advance();
        xs.push_back(LastCoinX());
    }
    const auto runs = LaneRuns(xs);
    std::set<std::size_t> lengths;
    for (std::size_t r = 1; r + 1 < runs.size(); ++r)
        lengths.insert(runs[r].size());
    EXPECT_EQ(lengths, (std::set<std::size_t>{1u, 2u}));
    EXPECT_TRUE(runs[0].size() == 2u || runs[0].size() == 3u) << runs[0].size();
}

TEST_F(HighItemsTest, SkyPowerUpsShowAtTheMiddleOfARunByTheirChance) {
    Modules::useRocket = true;
    sky.rangeChange = {4.0f, 5.0f}; // items when the count reaches round(2.0) = 2
    for (const TypeItems kind : {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint})
        AddItems(kind, 4);
    for (const int percent : {0, 100}) {
        SCOPED_TRACE(percent);
        sky.percentItems = percent;
        sky.ResetAllItems();
        int middles = 0, singles = 0, pairs = 0;
        for (int i = 0; i < 45; ++i) {
            Advance();
            const std::vector<int> lanes = NewItemLanes();
            if (sky.runCoinLane != 2) {
                ASSERT_TRUE(lanes.empty()) << "count " << sky.runCoinLane;
                continue;
            }
            ++middles;
            if (percent == 0) {
                EXPECT_EQ(ShownItems(), 0);
                continue;
            }
            ASSERT_TRUE(lanes.size() == 1u || lanes.size() == 2u);
            // Never in the lane of the coins: a single one beside the middle, or in the middle.
            for (const int lane : lanes)
                EXPECT_NE(lane, sky.indexLane);
            if (lanes.size() == 1u) {
                ++singles;
                if (sky.indexLane != 0) {
                    EXPECT_EQ(lanes[0], 0);
                }
            } else {
                ++pairs;
            }
        }
        EXPECT_GE(middles, 10);
        if (percent == 100) {
            EXPECT_GT(singles, 0);
            EXPECT_GT(pairs, 0);
        }
    }
}

TEST_F(HighItemsTest, ATrampolineFlightAlwaysOffersAPairAndTheOtherFlightsNoFlyingPowerUps) {
    sky.rangeChange = {4.0f, 5.0f};
    AddItems(TypeItems::jetpack, 5);
    AddItems(TypeItems::hoverbike, 5); // enough for the pairs still in the air
    struct FlightCase {
        const char* name;
        bool jumper, rocket, cable;
        int percent;
        bool offered;
    };
    const FlightCase cases[] = {
        {"trampoline, no chance", true, false, false, 0, true},
        {"jetpack, every time", false, true, false, 100, false},
        {"hoverbike, every time", false, false, true, 100, false},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        Modules::useJumper = c.jumper;
        Modules::useRocket = c.rocket;
        Modules::useCable = c.cable;
        sky.percentItems = c.percent;
        sky.ResetAllItems();
        std::set<int> coinLanes;
        for (int i = 0; i < 45; ++i) {
            Advance();
            const std::vector<int> lanes = NewItemLanes();
            if (!c.offered) {
                ASSERT_EQ(ShownItems(), 0);
                continue;
            }
            if (sky.runCoinLane != 2) continue;
            // The two lanes the coins leave free.
            coinLanes.insert(sky.indexLane);
            const std::vector<int> expected = sky.indexLane == -1  ? std::vector<int>{0, 1}
                                              : sky.indexLane == 1 ? std::vector<int>{-1, 0}
                                                                   : std::vector<int>{-1, 1};
            EXPECT_EQ(lanes, expected) << "coins in lane " << sky.indexLane;
        }
        if (c.offered) {
            EXPECT_EQ(coinLanes.size(), 3u);
        }
    }
}

TEST_F(HighItemsTest, SkyObjectsRideOnTheNewestTrackPiece) {
    Modules::useJumper = true;
    engine::GameObject& newest = world().CreateObject("Newest");
    newest.transform().setPosition({0.0f, 0.0f, 30.0f});
    track->listShowTerrain.emplace_back(&newest);
    Advance();
    engine::GameObject& first = *sky.listCoins[0];
    ASSERT_TRUE(first.activeSelf());
    EXPECT_EQ(first.parentObject(), &newest);
    EXPECT_EQ(first.transform().position(), glm::vec3(0.0f, sky.heighItems, sky.farMaxItems));
    newest.transform().Translate({0.0f, 0.0f, -sky.distance});
    EXPECT_EQ(first.transform().position().z, sky.farMaxItems - sky.distance);

    // With no track to ride on, a coin waits on the pool.
    track->listShowTerrain.clear();
    Advance();
    EXPECT_EQ(sky.listCoins[static_cast<std::size_t>(sky.oldIndexCoins)]->parentObject(), &sky.gameObject());
}

TEST_F(HighItemsTest, TheSkyIsClearedOnceWhenTheFlightEnds) {
    AddItems(TypeItems::magnet, 2);
    Modules::useJumper = true;
    for (int i = 0; i < 10; ++i)
        Advance();
    ASSERT_GT(ShownItems(), 0); // a trampoline flight always has its pair
    ASSERT_FALSE(sky.lockAllItem);

    // One of them on its way to a magnet when the flight ends.
    engine::GameObject& far = world().CreateObject("FarMagnet");
    far.transform().setPosition({0.0f, 27.0f, 500.0f});
    engine::GameObject& pulled = *sky.listCoins[1];
    ASSERT_TRUE(pulled.activeSelf());
    pulled.AddComponent<MoveToMagnet>([&](MoveToMagnet& pull) { pull.myMagnet = &far; });

    Modules::useJumper = false;
    Advance();
    EXPECT_TRUE(sky.lockAllItem);
    EXPECT_EQ(pulled.GetComponent<MoveToMagnet>(), nullptr);
    for (const auto* list : {&sky.listCoins, &sky.listItems})
        for (const auto& object : *list) {
            EXPECT_FALSE(object->activeSelf());
            EXPECT_EQ(object->parentObject(), &sky.gameObject()); // none is left to come back with a piece
        }

    // Once: an object shown afterwards stays, and nothing new is laid until the next flight.
    sky.listCoins[3]->SetActive(true);
    Advance();
    EXPECT_TRUE(sky.listCoins[3]->activeSelf());

    // Outside play the controller neither lays nor clears.
    Modules::statusGame = StatusGame::pause;
    Modules::useJumper = true;
    Advance();
    EXPECT_TRUE(sky.lockAllItem);
    EXPECT_FALSE(sky.listCoins[static_cast<std::size_t>(sky.oldIndexCoins)]->activeSelf());
}
