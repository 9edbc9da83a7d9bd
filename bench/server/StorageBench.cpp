// Cost of the storage calls behind the scripts, on SQLite, without HTTP in the way:
//   build/dev/bench/server/tolvane_server_storage_bench [--benchmark_filter=...]
// The whole-server figures come from run-wrk.sh.

#include "storage/OpenStore.h"
#include "storage/ScoreStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <random>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

using namespace tolvane::server;

constexpr int kPlayers = 200'000;
const char* const kCountries[] = {"US", "VN", "BR", "IN", "DE", "FR", "JP", "KR"};

// One seeded database for the whole run, removed at the end.
class SeededStore {
public:
    SeededStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tolvane-storage-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
        dir_ = pattern;
        store_ = OpenStore("sqlite:" + (dir_ / "scores.db").string(), 8);
        std::mt19937 random(7);
        std::vector<PlayerPost> players;
        for (int i = 0; i < kPlayers; ++i) {
            players.push_back(PlayerPost{fmt::format("p{}", i), "Runner", "Null", kCountries[i % 8],
                                         static_cast<std::int64_t>(random() % 1'000'000), 0, 0, 0});
        }
        store_->LoadPlayers(players);
    }
    ~SeededStore() {
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    ScoreStore& operator*() { return *store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<ScoreStore> store_;
};

ScoreStore& Store() {
    static SeededStore store;
    return *store;
}

void Post(benchmark::State& state) {
    auto& store = Store();
    std::mt19937 random(static_cast<unsigned>(state.thread_index()));
    for (auto _ : state) {
        const int id = static_cast<int>(random() % kPlayers);
        store.Post(PlayerPost{fmt::format("p{}", id), "Runner", "Null", kCountries[id % 8],
                              static_cast<std::int64_t>(random() % 1'000'000), 1, 0, 0});
    }
}
BENCHMARK(Post)->Threads(1)->Threads(8)->UseRealTime();

void CountryList(benchmark::State& state) {
    auto& store = Store();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.TopByCountry(kCountries[i++ % 8], 30));
}
BENCHMARK(CountryList)->Threads(1)->Threads(8)->UseRealTime();

void WorldList(benchmark::State& state) {
    auto& store = Store();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.TopByScore(30));
}
BENCHMARK(WorldList)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
