#include "scenes/main/MainGameScene.h"

#include "core/Modules.h"
#include "core/runend/MessageBonusFirst.h"
#include "core/runend/MessageBuyKeys.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/Canvas.h"
#include "scenes/debug/DebugOverlay.h"
#include "platform/ui/DialogMotion.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PointerRelay.h"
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
#include "scenes/main/MainPageSprites.h"
#include "scenes/main/MenuLayout.h"
#include "scenes/main/PageElements.h"
#include "scenes/main/RunDisplayLayout.h"
#include "scenes/vehicles/PoliceCar.h"
#include "scenes/powerups/TimerPanels.h"
#include "scenes/powerups/WornItems.h"
#include "scenes/effects/ParticleEffects.h"
#include "scenes/track/TrackTuning.h"
#include "track/streaming/TerrainController.h"
#include "ui/main/CheckActiveMain.h"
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

// The continue offer, the not-enough-keys dialog and the one-time bonus of the first run.
void BuildRunEndDialogs(World& world, GameObject& canvas) {
    GameObject& saveMe = Panel(world, "MesSaveMeBox", &canvas, false);
    auto& offer = saveMe.AddComponent<MessageSaveMe>();
    offer.iconCooldown = &Image(world, "IconCooldown", &saveMe);
    offer.textKey = &Text(world, "TextKey", &saveMe);
    offer.totalTextKey = &Text(world, "TotalTextKey", &saveMe);
    offer.textSaveMe = &Text(world, "TextSaveMe", &saveMe);
    offer.textButUpVideo = &Text(world, "TextButUpVideo", &saveMe);
    engine::AddDialogMotion(saveMe);
    Modules::mesSaveMeBox = &saveMe;

    GameObject& buyKeys = Panel(world, "MesNotEnoughKey", &canvas, false);
    buyKeys.AddComponent<MessageBuyKeys>();
    engine::AddDialogMotion(buyKeys);
    Modules::mesNotEnoughKey = &buyKeys;

    GameObject& bonusFirst = Panel(world, "BonusFirstBox", &canvas, false);
    bonusFirst.AddComponent<MessageBonusFirst>();
    engine::AddDialogMotion(bonusFirst);
    Modules::bonusFirstBox = &bonusFirst;
}

// A page that is not in the game yet: its container, hidden, with the "MainCamera" child the run end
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
    // The track shows only with the main page.
    main.AddComponent<CheckActiveMain>();

    // The camera rig: the menu raises it to the saved ground height; the camera on it follows the hero
    // and carries the track streamer and the main page.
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
    // The runner is the character the player chose, on the board the player chose (the page copies it).
    ListCharacterUse& cast = tolvane::BuildListCharacterUse(world);
    tolvane::HeroInUse(cast);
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

    // The main page on the camera, beside the track streamer; its references are the scene's.
    auto& page = cameraObject.AddComponent<PageMainGame>();
    page.containMainGame = &main;
    page.parentCam = &rig;
    page.camera = &camera;
    page.terrain = &terrain;
    page.enemyLeft = &pursuer.gameObject();
    page.policeCar = &tolvane::BuildPoliceCar(world, templates);
    page.parSpeedFly = Modules::parSpeedFly;
    page.parReborn = Modules::parReborn;
    page.parSkisCollider = Modules::parSkisCollider;
    page.panelFakeCity = Modules::panelFakeCity;
    page.itemShoeLeft = Modules::itemShoeLeft;
    page.itemShoeRight = Modules::itemShoeRight;
    page.itemMagnet = Modules::itemMagnet;
    page.itemRocket = Modules::itemRocket;
    page.itemCable = Modules::itemCable;
    tolvane::AddPageTransition(cameraObject);
    // The runner is made from the catalogue's characters as the menu shows.
    Modules::listHeroUse = cast.listHeroUse;
    Modules::listSkisUse = cast.listSkisUse;

    // The page's canvas: the swipe surface first, under everything; the in-run display; the menu over it;
    // the dialogs on top.
    GameObject& canvas = world.CreateObject("PageCanvas");
    canvas.AddComponent<engine::Canvas>();
    const tolvane::MainPageSprites sprites = tolvane::BuildMainPageSprites();
    tolvane::BuildSwipeSurface(world, canvas, page);
    tolvane::BuildRunDisplay(world, canvas, page, sprites, templates);
    // The hub's containers are needed by the timer panels as they are laid out.
    Modules::containMesItems = page.containMesItems;
    tolvane::BuildTimerPanels(world, templates);
    page.panelShowEatItemsLeft = Modules::panelShowEatItemsLeft;
    page.panelShowEatItemsRight = Modules::panelShowEatItemsRight;
    tolvane::BuildMenu(world, canvas, page, sprites);
    BuildRunEndDialogs(world, canvas);
    page.mesSaveMeBox = Modules::mesSaveMeBox;
    page.mesNotEnoughKey = Modules::mesNotEnoughKey;
    page.bonusFirstBox = Modules::bonusFirstBox;
    if (auto* offer = Modules::mesSaveMeBox->GetComponent<MessageSaveMe>()) page.textButUpVideo = offer->textButUpVideo;

    // The passing marker shown when an opponent's score is passed.
    GameObject& marker = Panel(world, "EffectAvatar", &canvas, false);
    Image(world, "Avatar", &marker);
    Text(world, "TextHighScore", &marker);
    terrain.effectAvatar = &marker;
    terrain.containEffectAvatar = &Panel(world, "ContainEffectAvatar", &canvas);
    // The on-screen log over everything, with --debug-overlay.
    if (tolvane::DebugOverlayWanted()) tolvane::BuildDebugOverlay(world, canvas);

    // The pages the run end opens, until they are built: each says its name and comes back to the menu.
    page.containAchievement = PageContainer(world, "ContainAchievement", "results");
    page.containHighScore = PageContainer(world, "ContainHighScore", "new best");
    page.containOpenBox = PageContainer(world, "ContainOpenBox", "mystery box");
}
