#include "scenes/loading/LoadingScene.h"

#include <utility>

#include "core/LoadDataGame.h"
#include "core/Modules.h"
#include "core/startup/ListResourcesGame.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/config/AppConfig.h"
#include "platform/object/World.h"
#include "run/contacts/BarrierController.h"
#include "run/pickups/HighItemsController.h"
#include "scenes/effects/ParticleEffects.h"
#include "scenes/fonts/GameFonts.h"
#include "scenes/icons/GameIcons.h"
#include "scenes/lang/LanguageFlags.h"
#include "scenes/loading/LoadingScreen.h"
#include "scenes/sounds/GameSounds.h"
#include "scenes/tokens/SkyItems.h"
#include "scenes/tokens/TokenModels.h"
#include "scenes/track/TrackPool.h"
#include "track/streaming/CreatePoolTerrains.h"

namespace tolvane {

namespace {

// The one-shot sound players of the hub's pool: this many sounds can be heard at once.
constexpr int kSoundPlayers = 8;

std::vector<engine::Handle<engine::AudioSource>> BuildSoundPlayers(engine::World& world,
                                                                   engine::GameObject& holder) {
    std::vector<engine::Handle<engine::AudioSource>> players;
    for (int i = 0; i < kSoundPlayers; ++i)
        players.emplace_back(&world.CreateObject("AudioSource", &holder).AddComponent<engine::AudioSource>());
    return players;
}

// Oncoming trains sound their horn; trains standing still and barriers have none.
void GiveTrainsTheirHorn(const engine::GameObject& pool, const GameSounds::Clip& horn) {
    for (BarrierController* barrier : pool.GetComponentsInChildren<BarrierController>(true))
        if (barrier->speedMove != 0.0f) barrier->audioHorn = horn;
}

} // namespace

void BuildLoadingScene(engine::World& world) {
    // The outside services' addresses are settings; the hub builds its script addresses from them.
    if (engine::Engine::services().config != nullptr) {
        const engine::AppConfig& config = engine::Engine::config();
        Modules::SetServerBase(config.Get(engine::AppConfig::kScoreServer), config.Get(engine::AppConfig::kAssetHost));
    }

    engine::World::BuildScope scope(world);
    const GameSounds sounds = BuildGameSounds();

    // Saved progress is loaded first, when the scope closes: every behaviour after it reads the hub.
    engine::GameObject& loader = world.CreateObject("LoadDataGame");
    auto& loadData = loader.AddComponent<LoadDataGame>();

    // The two pools outlive this scene: the track pieces, built while the bar fills, and the other run
    // objects (the sky items and the pick-ups' particle pools).
    engine::GameObject& poolTerrains = world.CreateObject("PoolTerrains");
    world.KeepOnSceneChange(poolTerrains);
    BuildTrackPool(world, poolTerrains, poolTerrains.AddComponent<CreatePoolTerrains>());
    GiveTrainsTheirHorn(poolTerrains, sounds.trainHorn);

    engine::GameObject& poolOthers = world.CreateObject("PoolOthers");
    world.KeepOnSceneChange(poolOthers);
    auto& highItems = poolOthers.AddComponent<HighItemsController>();
    FillPickupParticlePools(world, highItems, PickupBurstSounds{sounds.eatCoin, sounds.eatItem});
    FillSkyItems(world, highItems);

    // The resource holder, with the models the mission and challenge tokens copy; it also carries the
    // opponent loader, which joins it with the online race.
    engine::GameObject& resources = world.CreateObject("ListResources");
    world.KeepOnSceneChange(resources);
    engine::GameObject& tokenModels = world.CreateObject("TokenModels", &resources);
    tokenModels.SetActive(false);
    ListResourcesGame& holder = AddResourceHolder(resources, BuildGameIcons());
    holder.listChallenge = BuildChallengeLetters(world, tokenModels);
    holder.listMissions = BuildMissionModels(world, tokenModels);
    holder.audioSource = BuildSoundPlayers(world, resources);
    holder.listIconLang = BuildLanguageFlags();
    GameFonts fonts = BuildGameFonts();
    holder.listFontLangA = std::move(fonts.listFontLangA);
    holder.listFontLangB = std::move(fonts.listFontLangB);
#define LOADING_SCENE_GIVE_CLIP(name) holder.name = sounds.name;
    LIST_RESOURCES_CLIPS(LOADING_SCENE_GIVE_CLIP)
#undef LOADING_SCENE_GIVE_CLIP

    loadData.listResources = resources.handle();

    BuildLoadingScreen(world, LoadingScreenParts{poolTerrains.handle(), poolOthers.handle(), {}});
}

} // namespace tolvane
