// Cost of saved progress: writes through SaveLoadData (plain value, scrambled check copy, one flush each),
// on the memory store and on the SQLite store in a fresh folder under the system's temporary directory;
// and the whole start-up load of a store that holds a played game.
#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "platform/Engine.h"
#include "platform/device/DeviceServices.h"
#include "platform/random/Random.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;


class BenchDevice final : public engine::DeviceServices {
public:
    std::string UniqueIdentifier() override { return "b7E2k9-bench-device"; }
    engine::SystemLanguage systemLanguage() const override { return engine::SystemLanguage::English; }
    engine::LocalDateTime Now() const override { return {2025, 6, 1, 12, 0, 0}; }
    void OpenUrl(const std::string&) override {}
    void Quit() override {}
    bool quitRequested() const override { return false; }
};

// Values of the forms the game writes: counts, codes, lists, mission records, signed positions.
constexpr std::array<std::pair<const char*, const char*>, 8> kWrites{{
    {"SaveCoin", "48213"},
    {"SaveKey", "17"},
    {"SaveHeroUnlock", "001;002;004;007"},
    {"SaveDataMissions", "12;3;1;20;0;500"},
    {"SavePointRunTerrain", "-137250"},
    {"SaveCodeRunTerrain", "A01;C03;B02;A01;D04;B02;C03;A01"},
    {"NetworkNamePlay", "Play512"},
    {"SaveBonusWinFirst", "1;0;25"},
}};

// 1 000 saves per iteration, cycling through the keys.
void ThousandSaves(benchmark::State& state, engine::SettingsStore& store) {
    engine::EngineServices services;
    services.store = &store;
    engine::Engine::Scope scope(services);
    SaveLoadData::khoaBiMat = "b7E2k";
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const auto& [key, value] = kWrites[static_cast<std::size_t>(i) % kWrites.size()];
            SaveLoadData::SaveData(key, value, true);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void ThousandSavesMemory(benchmark::State& state) {
    engine::MemorySettingsStore store;
    ThousandSaves(state, store);
}
BENCHMARK(ThousandSavesMemory)->Unit(benchmark::kMicrosecond);

void ThousandSavesSqlite(benchmark::State& state) {
    BenchFolder folder;
    engine::SqliteSettingsStore store(folder.path() / "settings.db");
    ThousandSaves(state, store);
}
BENCHMARK(ThousandSavesSqlite)->Unit(benchmark::kMillisecond)->Iterations(5);

// The start-up load of a played game: every writer once, then LoadDataSave again and again.
void StartUpLoad(benchmark::State& state, engine::SettingsStore& store) {
    BenchDevice device;
    engine::Random random(1);
    engine::EngineServices services;
    services.store = &store;
    services.device = &device;
    services.random = &random;
    engine::Engine::Scope scope(services);
    Modules::RestoreInitialValues();
    Modules::LoadDataSave();
    Modules::totalCoin = 48213;
    Modules::listHeroUnlock = {"001", "002", "004"};
    Modules::dataMissionsUse = "12;3;1;20;0;500";
    Modules::namePlayOnline = "Play512";
    Modules::SaveCoin();
    Modules::SaveListHeroUnlock();
    Modules::SaveDataMissions();
    Modules::SaveNetworkNamePlay();
    Modules::SaveSettingValue();
    for (auto _ : state) {
        Modules::LoadDataSave();
        benchmark::DoNotOptimize(Modules::totalCoin);
    }
    Modules::RestoreInitialValues();
}

void StartUpLoadMemory(benchmark::State& state) {
    engine::MemorySettingsStore store;
    StartUpLoad(state, store);
}
BENCHMARK(StartUpLoadMemory)->Unit(benchmark::kMicrosecond);

void StartUpLoadSqlite(benchmark::State& state) {
    BenchFolder folder;
    engine::SqliteSettingsStore store(folder.path() / "settings.db");
    StartUpLoad(state, store);
}
BENCHMARK(StartUpLoadSqlite)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
