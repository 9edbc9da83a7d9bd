#include "core/LoadDataGame.h"

#include <algorithm>

#include "core/Modules.h"
#include "core/SaveKeys.h"
#include "lang/AllLanguages.h"
#include "platform/log/Log.h"
#include "platform/Engine.h"
#include "platform/object/World.h"
#include "platform/store/SettingsStore.h"

void LoadDataGame::Awake() {
    // The screen's sleep follows the system setting: the window lets it apply when it opens.
    world().clock().setTimeScale(1.0f);

    engine::SettingsStore& store = engine::Engine::store();
    Modules::totalUseGame = store.GetInt(SaveKeys::totalUseGame, 0);
    if (Modules::totalUseGame == 0) {
        // First start on this device: the first free rewards come one cooldown from now.
        Modules::SaveNewDateTime(SaveKeys::timerSkis);
        Modules::SaveNewDateTime(SaveKeys::timerKey);
    }
    Modules::totalUseGame = std::min(Modules::totalUseGame + 1, maxTotalUseGame);
    store.SetInt(SaveKeys::totalUseGame, Modules::totalUseGame);
    store.Flush();

    Modules::LoadDataSave();
    Modules::listResources = listResources;
    engine::Log::Info("saved progress loaded: start " + std::to_string(Modules::totalUseGame) + ", language " +
                      AllLanguages::listLangShort[static_cast<std::size_t>(Modules::indexLanguage)] + ", best score " +
                      std::to_string(static_cast<long>(Modules::totalScore)) + ", coins " +
                      std::to_string(Modules::totalCoin));
}
