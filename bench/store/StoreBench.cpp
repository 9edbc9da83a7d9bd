// Cost of the settings store on SQLite: writes that flush (the game flushes after every save), reads,
// and opening the store at start-up. The store lives in a fresh folder under the system's temporary
// directory (TMPDIR decides which disk is measured).
#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/store/OpenSettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;


// About as many keys as the saved progress holds, each with its check copy.
void FillLikeSavedProgress(engine::SettingsStore& store) {
    for (int i = 0; i < 70; ++i) {
        store.SetString("SaveKey" + std::to_string(i), std::to_string(i * 37));
        store.SetString("SaveKey" + std::to_string(i) + "mh", "q8Zt" + std::to_string(i));
    }
    store.Flush();
}

// One set and one flush per write, 1 000 of them: the cost of every save the game makes.
void FlushedIntWrite(benchmark::State& state) {
    BenchFolder folder;
    engine::SqliteSettingsStore store(folder.path() / "settings.db");
    FillLikeSavedProgress(store);
    int coins = 0;
    for (auto _ : state) {
        store.SetInt("SaveCoin", ++coins);
        store.Flush();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FlushedIntWrite)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// What one save of the game does: the plain value, its check copy, one flush.
void FlushedValueWithCheckCopy(benchmark::State& state) {
    BenchFolder folder;
    engine::SqliteSettingsStore store(folder.path() / "settings.db");
    FillLikeSavedProgress(store);
    int coins = 0;
    for (auto _ : state) {
        const std::string value = std::to_string(++coins);
        store.SetString("SaveCoin", value);
        store.SetString("SaveCoinmh", "x" + value);
        store.Flush();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FlushedValueWithCheckCopy)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// A write with no flush: what a commit costs is the difference to the one above.
void UnflushedIntWrite(benchmark::State& state) {
    BenchFolder folder;
    engine::SqliteSettingsStore store(folder.path() / "settings.db");
    FillLikeSavedProgress(store);
    int coins = 0;
    for (auto _ : state)
        store.SetInt("SaveCoin", ++coins);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(UnflushedIntWrite)->Unit(benchmark::kMicrosecond);

void ReadString(benchmark::State& state) {
    BenchFolder folder;
    engine::SqliteSettingsStore store(folder.path() / "settings.db");
    FillLikeSavedProgress(store);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.GetString("SaveKey" + std::to_string(++i % 70)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ReadString)->Unit(benchmark::kMicrosecond);

void ReadIntAndMissingKey(benchmark::State& state) {
    BenchFolder folder;
    engine::SqliteSettingsStore store(folder.path() / "settings.db");
    FillLikeSavedProgress(store);
    store.SetInt("SaveCoin", 1250);
    store.Flush();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt("SaveCoin", 0));
        benchmark::DoNotOptimize(store.GetInt("NeverWritten", 7));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(ReadIntAndMissingKey)->Unit(benchmark::kMicrosecond);

// Start-up: open the existing file, check it, prepare the statements; closing is included.
void OpenExistingStore(benchmark::State& state) {
    BenchFolder folder;
    FillLikeSavedProgress(*engine::OpenSettingsStore(folder.path()));
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::OpenSettingsStore(folder.path()));
}
BENCHMARK(OpenExistingStore)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
