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
#include "platform/animation/AnimationClip.h"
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
#include "scenes/ui/UiElements.h"
#include "scenes/main/PauseDialogs.h"
#include "scenes/main/RunEndDialogs.h"
#include "scenes/main/SettingsDialogs.h"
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



// A page that is not in the game yet: its container, hidden, with the "MainCamera" child the run end
// The passing marker's template, hidden: made at the origin of its container, it pops in (scale 0.5 to
// 1.1 to 1 over a quarter second, on real time) each time a copy is shown.
GameObject& BuildPassingMarker(World& world, GameObject& canvas, const tolvane::MainPageSprites& sprites) {
    using namespace tolvane::elements;
    GameObject& marker = Element(world, "EffectAvatar", canvas, kCentre, {0.0f, 0.0f}, {270.0f, 72.0f});
    AddPicture(marker, sprites.panel, tolvane::palette::kShade, engine::PictureType::Sliced).raycastTarget = false;
    GameObject& avatar = Element(world, "Avatar", marker, kCentre, {-98.0f, 0.0f}, glm::vec2(56.0f));
    AddPicture(avatar, Modules::iconAvatarNull, tolvane::palette::kWhite).raycastTarget = false;
    GameObject& name = Element(world, "TextHighScore", marker, kCentre, {34.0f, 0.0f}, {180.0f, 44.0f});
    AddLabel(name, {}, 24, tolvane::palette::kGold);

    constexpr float kPopSeconds = 0.25f;
    auto clip = std::make_shared<engine::AnimationClip>("MarkerPop", kPopSeconds);
    clip->AddTrack("")
        .Scale(0.0f, glm::vec3(0.5f))
        .Scale(kPopSeconds * 0.6f, glm::vec3(1.1f))
        .Scale(kPopSeconds, glm::vec3(1.0f));
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Pop", clip);
    auto& animator = marker.AddComponent<engine::Animator>();
    animator.setController(controller);
    animator.updateMode = engine::TimeMode::Unscaled;
    marker.SetActive(false);
    return marker;
}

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
    tolvane::BuildTimerPanels(world, templates, sprites.panel);
    page.panelShowEatItemsLeft = Modules::panelShowEatItemsLeft;
    page.panelShowEatItemsRight = Modules::panelShowEatItemsRight;
    tolvane::BuildMenu(world, canvas, page, sprites);
    tolvane::BuildRunEndDialogs(world, canvas, page, sprites);
    // The pause dialog before the settings, which it opens over itself, and the language list over both.
    tolvane::BuildPauseDialogs(world, canvas, page, sprites);
    tolvane::BuildSettingsDialogs(world, canvas, page, sprites, look.curvedWorld);

    // The passing marker shown when an opponent's score is passed: a card with the passed player's picture
    // and name that pops up over the track for a moment.
    GameObject& marker = BuildPassingMarker(world, canvas, sprites);
    terrain.effectAvatar = &marker;
    terrain.containEffectAvatar = &tolvane::elements::Group(world, "ContainEffectAvatar", canvas, {0.0f, 170.0f});
    // The on-screen log over everything, with --debug-overlay.
    if (tolvane::DebugOverlayWanted()) tolvane::BuildDebugOverlay(world, canvas);

    // The pages the run end opens, until they are built: each says its name and comes back to the menu.
    page.containAchievement = PageContainer(world, "ContainAchievement", "results");
    page.containHighScore = PageContainer(world, "ContainHighScore", "new best");
    page.containOpenBox = PageContainer(world, "ContainOpenBox", "mystery box");
}
