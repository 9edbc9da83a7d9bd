#include "scenes/main/MainGameScene.h"

#include "core/Modules.h"
#include "core/runend/MessageBonusFirst.h"
#include "core/runend/MessageBuyKeys.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "run/camera/CameraController.h"
#include "run/contacts/MessageSaveMe.h"
#include "run/hero/HeroController.h"
#include "run/pursuer/EnemyController.h"
#include "scenes/characters/CharacterSetup.h"
#include "scenes/main/PageStandIn.h"
#include "scenes/characters/CharacterCatalogue.h"
#include "scenes/look/WorldLook.h"
#include "track/look/ShadowFixed.h"
#include "run/boards/ListCharacterUse.h"
#include "scenes/main/RunStarter.h"
#include "scenes/vehicles/PoliceCar.h"
#include "scenes/powerups/TimerPanels.h"
#include "scenes/powerups/WornItems.h"
#include "scenes/effects/ParticleEffects.h"
#include "scenes/track/TrackTuning.h"
#include "track/streaming/TerrainController.h"
#include "ui/main/PageMainGame.h"

#include <string>

namespace {

using engine::GameObject;
using engine::World;

GameObject& Panel(World& world, const char* name, GameObject* parent, bool shown = true) {
    GameObject& object = world.CreateObject(name, parent);
    object.SetActive(shown);
    return object;
}

engine::Label& Text(World& world, const char* name, GameObject* parent, std::string text = {}) {
    auto& label = world.CreateObject(name, parent).AddComponent<engine::Label>();
    label.text = std::move(text);
    return label;
}

engine::Picture& Image(World& world, const char* name, GameObject* parent) {
    return world.CreateObject(name, parent).AddComponent<engine::Picture>();
}

// The run labels and panels the hub and the run behaviours fill: plain objects with their labels and
// pictures until the in-run display is laid out on the canvas.
void BuildRunDisplay(World& world, GameObject& canvas) {
    Modules::textScorePlay = &Text(world, "TextScorePlay", &canvas, "0000000");
    Modules::textCoinPlay = &Text(world, "TextCoinPlay", &canvas, "0");
    Modules::textXPointPlay = &Text(world, "TextXPointPlay", &canvas, "x1");

    // The next score to beat: the opponent's picture and name, and the points still needed.
    GameObject& target = Panel(world, "PanelHighScoreNow", &canvas, false);
    Image(world, "Avatar", &target);
    Text(world, "TextHighScore", &target);
    Modules::panelHighScoreNow = &target;
    Modules::textHighScore = &Text(world, "TextScoreNeed", &target);

    // The plus label's template, and the place its copies show.
    GameObject& plus = Panel(world, "PanelEffectAddPoint", &canvas, false);
    Text(world, "TextXPoint", &plus, "+1");
    Modules::panelEffectAddPoint = &plus;
    Modules::containEffectAddPoint = &Panel(world, "ContainEffectAddPoint", &canvas);

    Modules::containMesItems = &Panel(world, "ContainMesItems", &canvas);
    Modules::containButtonBuy = &Panel(world, "ContainButtonBuy", &canvas);

    GameObject& guide = Panel(world, "PanelGameGuide", &canvas, false);
    Text(world, "TextGuide", &guide);
    Panel(world, "ArrowGuide", &guide);
    Image(world, "IconItemBuy", &guide);
    Modules::panelGameGuide = &guide;

    Modules::panelMissions = &Panel(world, "PanelMissions", &canvas, false);
    Modules::panelChallenge = &Panel(world, "PanelChallenge", &canvas, false);
    Modules::panelCrackGlass = &Panel(world, "PanelCrackGlass", &canvas, false);
    Modules::panelBGEffectBonus = &Panel(world, "PanelBGEffectBonus", &canvas, false);
    Modules::panelTextEffectBonus = &Panel(world, "PanelTextEffectBonus", &canvas, false);
    Modules::panelBonus = &Panel(world, "PanelBonus", &canvas, false);
    Modules::panelViewEnemy = &Panel(world, "PanelViewEnemy", &canvas, false);
}

// The continue offer, the not-enough-keys dialog and the one-time bonus of the first run.
void BuildRunEndDialogs(World& world, GameObject& canvas) {
    GameObject& saveMe = Panel(world, "MesSaveMeBox", &canvas, false);
    auto& offer = saveMe.AddComponent<MessageSaveMe>();
    offer.iconCooldown = &Image(world, "IconCooldown", &saveMe);
    offer.textKey = &Text(world, "TextKey", &saveMe);
    offer.totalTextKey = &Text(world, "TotalTextKey", &saveMe);
    offer.textSaveMe = &Text(world, "TextSaveMe", &saveMe);
    offer.textButUpVideo = &Text(world, "TextButUpVideo", &saveMe);
    Modules::mesSaveMeBox = &saveMe;

    GameObject& buyKeys = Panel(world, "MesNotEnoughKey", &canvas, false);
    buyKeys.AddComponent<MessageBuyKeys>();
    Modules::mesNotEnoughKey = &buyKeys;

    GameObject& bonusFirst = Panel(world, "BonusFirstBox", &canvas, false);
    bonusFirst.AddComponent<MessageBonusFirst>();
    Modules::bonusFirstBox = &bonusFirst;
}

// A page that a later issue builds: its container, hidden, with the "MainCamera" child the run end
// starts it on.
engine::Handle<GameObject> PageContainer(World& world, const char* name, const char* pageName) {
    GameObject& container = Panel(world, name, nullptr, false);
    GameObject& camera = world.CreateObject("MainCamera", &container);
    camera.AddComponent<PageStandIn>().pageName = pageName;
    return &container;
}

} // namespace

void BuildMainGameScene(World& world) {
    World::BuildScope scope(world);

    GameObject& main = world.CreateObject("MainGame");
    Modules::containMainGame = &main;

    // The camera rig: the menu raises it to the saved ground height; the camera on it follows the hero
    // and carries the track streamer and the run starter.
    GameObject& rig = world.CreateObject("ParentCam", &main);
    GameObject& cameraObject = world.CreateObject("MainCamera", &rig);
    auto& camera = cameraObject.AddComponent<CameraController>();
    ApplyCameraTuning(camera);
    cameraObject.transform().setLocalPosition(camera.originPoint);
    cameraObject.AddComponent<engine::Camera>([](engine::Camera& view) { view.farClip = 300.0f; });
    auto& terrain = cameraObject.AddComponent<TerrainController>();
    ApplyTrackTuning(terrain);

    // The continue's ring and the board's splinters, at the hero's feet.
    Modules::parReborn = &tolvane::BuildRebornRing(world, &main);
    Modules::parSkisCollider = &tolvane::BuildSkisSplinters(world, &main);

    // The distant city behind the track, hidden while the bonus scene runs.
    Modules::panelFakeCity = &Panel(world, "FakeCity", &main);

    // The flight's speed lines, around the hero's head height in front of the camera.
    Modules::parSpeedFly = &tolvane::BuildSpeedStreaks(world, &main);

    // The hero and the pursuer: templates, copied afresh for every run; the models the hero wears while a
    // power-up runs, and its own hoverboard.
    GameObject& templates = Panel(world, "Templates", &main, false);
    // The runner is the character the player chose, on the board the player chose.
    ListCharacterUse& cast = tolvane::BuildListCharacterUse(world);
    HeroController& hero = *tolvane::HeroInUse(cast);
    EnemyController& pursuer = BuildPursuer(world, PursuerLook(), &templates);

    // The world's look: the lit, fogged, slowly bending world under a turning sky, the painted city that
    // fades as the balloon climbs, and the characters' blob shadows.
    const tolvane::WorldLook look =
        tolvane::BuildWorldLook(world, cameraObject, main, templates, *Modules::panelFakeCity.get());
    // The characters outlive this scene: each gets its shadow once, then takes this scene's template.
    for (const engine::Handle<GameObject>& character : cast.listHeroUse) {
        if (!character) continue;
        if (auto* shadow = character->GetComponent<ShadowFixed>()) shadow->fakeShadow = look.shadowTemplate;
        else tolvane::AddBlobShadow(*character, *look.shadowTemplate);
    }
    tolvane::AddBlobShadow(pursuer.gameObject(), *look.shadowTemplate);
    tolvane::BuildWornItems(world, templates);

    GameObject& canvas = world.CreateObject("Canvas");
    BuildRunDisplay(world, canvas);
    tolvane::BuildTimerPanels(world, templates);
    BuildRunEndDialogs(world, canvas);

    // The passing marker shown when an opponent's score is passed.
    GameObject& marker = Panel(world, "EffectAvatar", &canvas, false);
    Image(world, "Avatar", &marker);
    Text(world, "TextHighScore", &marker);
    terrain.effectAvatar = &marker;
    terrain.containEffectAvatar = &Panel(world, "ContainEffectAvatar", &canvas);

    Modules::containAchievement = PageContainer(world, "ContainAchievement", "results");
    Modules::containHighScore = PageContainer(world, "ContainHighScore", "new best");
    Modules::containOpenBox = PageContainer(world, "ContainOpenBox", "mystery box");

    auto& starter = cameraObject.AddComponent<RunStarter>();
    starter.heroTemplate = &hero.gameObject();
    starter.pursuerTemplate = &pursuer.gameObject();
    starter.policeCar = &tolvane::BuildPoliceCar(world, templates);
    starter.parentCam = &rig;
    starter.camera = &camera;
    starter.terrain = &terrain;

    // The main page's touch surface and keys, with the dialogs of the page that are in the scene so far.
    auto& page = cameraObject.AddComponent<PageMainGame>();
    page.mesSaveMeBox = Modules::mesSaveMeBox;
    page.mesNotEnoughKey = Modules::mesNotEnoughKey;
    page.bonusFirstBox = Modules::bonusFirstBox;
}
