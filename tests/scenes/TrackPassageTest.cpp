// Every piece, and every pair of pieces that can follow each other, leaves the hero a way through: from
// every lane it may enter in, in every state its obstacles can be in, at the slowest and the fastest run
// speed. The hero's options are planned over the built colliders with the measured hero.
#include "core/Modules.h"
#include "scenes/track/TrackPool.h"
#include "scenes/track/TrackTuning.h"
#include "track/streaming/CreatePoolTerrains.h"
#include "track/streaming/TerrainInformation.h"
#include "TrackBench.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

constexpr float kSpeeds[] = {Modules::speedGameStart, Modules::maxSpeedGame};

class TrackPassage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const float speed : kSpeeds)
            MeasureHeroMoves(speed);
    }

    // The codes that may stand in a slot: its own and its substitutes.
    std::vector<std::string> Options(const std::string& code) {
        std::vector<std::string> options{code};
        if (bench.Template(code) == nullptr) return options;
        for (const std::string& other : bench.Info(code).listTerrainRan)
            options.push_back(other);
        return options;
    }

    // Lays the pieces end to end from z = 0 and returns what stands in the way of a hero who cannot get
    // through, one line per failing case.
    std::vector<std::string> Failures(const std::vector<std::string>& codes, const HeroRules& rules = {},
                                      bool guide = false) {
        std::vector<engine::GameObject*> laid;
        float z = 0.0f, from = 0.0f;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const float length = bench.Length(codes[i]);
            if (i == 0)
                from = -0.5f * length;
            else
                z += 0.5f * length;
            int copy = 0;
            for (std::size_t j = 0; j < i; ++j)
                copy += codes[j] == codes[i] ? 1 : 0;
            laid.push_back(&bench.Lay(codes[i], copy, z));
            z += 0.5f * length;
        }
        // Every combination of the pieces' states.
        std::vector<std::vector<std::vector<bool>>> states;
        std::size_t combinations = 1;
        for (engine::GameObject* piece : laid) {
            states.push_back(guide ? std::vector<std::vector<bool>>{{}} : TrackBench::States(*piece));
            combinations *= states.back().size();
        }
        std::vector<std::string> failures;
        for (std::size_t c = 0; c < combinations; ++c) {
            std::size_t rest = c;
            std::string state;
            for (std::size_t p = 0; p < laid.size(); ++p) {
                const auto& shown = states[p][rest % states[p].size()];
                rest /= states[p].size();
                TrackBench::Arrange(*laid[p], shown, guide);
                for (const bool s : shown)
                    state += s ? '+' : '-';
                state += ' ';
            }
            const HeroMoves& box = MeasureHeroMoves(kSpeeds[0]);
            const TrackModel model(SolidsOf(laid, bench.reach()), from, z, box.halfWidth, box.halfDepth);
            for (const float speed : kSpeeds) {
                const HeroMoves& moves = MeasureHeroMoves(speed);
                for (int lane = -1; lane <= 1; ++lane) {
                    std::string why;
                    if (!model.Passable(lane, moves, TrackTuning::TrackSpeed(speed), rules, &why))
                        failures.push_back(fmt::format("{} [obstacles {}] at run speed {}: {}",
                                                       fmt::join(codes, " then "), state, speed, why));
                }
            }
        }
        return failures;
    }

    TrackBench bench;
};

TEST_F(TrackPassage, EveryPieceFromEveryLane) {
    ASSERT_FALSE(bench.codes().empty());
    for (const std::string& code : bench.codes())
        for (const std::string& failure : Failures({code}))
            ADD_FAILURE() << failure;
}

class TrackPassageInScene : public TrackPassage, public ::testing::WithParamInterface<int> {};

TEST_P(TrackPassageInScene, EveryNeighbourPairWithItsSubstitutes) {
    // A sequence repeats from its start, so its last slot is followed by its first.
    std::set<std::pair<std::string, std::string>> pairs;
    const auto& codes = bench.pool().listSceneTerrain.at(static_cast<std::size_t>(GetParam())).listTerrain;
    for (std::size_t i = 0; i < codes.size(); ++i)
        for (const std::string& a : Options(codes[i]))
            for (const std::string& b : Options(codes[(i + 1) % codes.size()]))
                pairs.emplace(a, b);
    ASSERT_FALSE(pairs.empty());
    for (const auto& [a, b] : pairs) {
        if (bench.Template(a) == nullptr || bench.Template(b) == nullptr)
            continue; // the data test names these
        for (const std::string& failure : Failures({a, b}))
            ADD_FAILURE() << failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, TrackPassageInScene,
                         ::testing::Range(0, static_cast<int>(TrackSequences().size())));

TEST_F(TrackPassage, TheFirstRunGuideLoopsOverStraightRunsInEveryLane) {
    // The guide teaches one swipe at a time on the first slots of a normal scene, over and over: with
    // every obstacle hidden, each lane of each of those pieces (and its substitutes) runs straight
    // through, with no jump, roll or lane change needed, also from the last of them back to the first.
    const HeroRules straight{false, false, false};
    const int loop = TrackTuning::maxShowTerrainFront;
    for (const int scene : TrackTuning::listIndexScenesNormal) {
        const auto& codes = bench.pool().listSceneTerrain.at(static_cast<std::size_t>(scene)).listTerrain;
        ASSERT_GE(codes.size(), static_cast<std::size_t>(loop));
        for (int i = 0; i < loop; ++i)
            for (const std::string& a : Options(codes[static_cast<std::size_t>(i)]))
                for (const std::string& b : Options(codes[static_cast<std::size_t>((i + 1) % loop)]))
                    for (const std::string& failure : Failures({a, b}, straight, true))
                        ADD_FAILURE() << failure;
    }
}

} // namespace
