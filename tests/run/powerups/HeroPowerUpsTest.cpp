// The power-ups as the hero lives them: what a pick-up starts, how the flights hand over to each other,
// the balloon ride, the hoverboard and what a continue takes back.
#include <string>

#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/SaveKeys.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "run/camera/CameraController.h"
#include "run/hero/HeroController.h"
#include "run/powerups/ItemAddHero.h"
#include "run/powerups/PanelShowUseItem.h"
#include "TestWorld.h"
#include "track/streaming/TerrainController.h"

namespace {

// A headless run with the in-run display the power-ups use: the timer-panel container with two plain
// templates, the multiplier label and a container for plus labels; and wearable models that hang on
// the hero's "Body".
class HeroPowerUpsTest : public ::testing::Test {
protected:
    // The guide is switched off before the hero exists, and the ground, camera, display and
    // wearable models are all in place before the run starts, so a test body begins with a settled
    // hero and a filled hub.
    HeroPowerUpsTest() {
        Modules::gameGuide = "NO";
        tw.AddGround(-50.0f, 400.0f);
        camera = &tw.AddCamera();
        hero = &tw.AddHero();
        engine::World& world = tw.world();
        {
            // The scope ends with this block, so the templates and models are finished before
            // StartRun and the first frames.
            engine::World::BuildScope build(world);
            Modules::containMesItems = &world.CreateObject("ContainMesItems");
            Modules::panelShowEatItemsLeft = &PanelTemplate("Left");
            Modules::panelShowEatItemsRight = &PanelTemplate("Right");
            Modules::textXPointPlay = &world.CreateObject("TextXPointPlay").AddComponent<engine::Label>();
            Modules::containEffectAddPoint = &world.CreateObject("ContainEffectAddPoint");
            engine::GameObject& plus = world.CreateObject("PanelEffectAddPoint");
            world.CreateObject("TextXPoint", &plus).AddComponent<engine::Label>();
            plus.SetActive(false);
            Modules::panelEffectAddPoint = &plus;
            // Both shoes share one model name, while the tests look for "ShoeLeft" and
            // "ShoeRight". The name of a worn part therefore comes from the wearing code and not
            // from its model.
            Modules::itemShoeLeft = &Wearable("ShoeModel");
            Modules::itemShoeRight = &Wearable("ShoeModel");
            Modules::itemMagnet = &Wearable("MagnetModel");
            Modules::itemRocket = &Wearable("RocketModel");
            Modules::itemCable = &Wearable("CableModel");
            hero->mySkis = &Wearable("BoardModel");
        }
        tw.StartRun();
        tw.Settle();
    }
    // The hub's fields are static and point to objects in this test's world. A destructor body
    // runs before the members are destroyed, so the hub is reset while tw still exists.
    ~HeroPowerUpsTest() override { Modules::RestoreInitialValues(); }

    // The children carry the names by which a panel's parts are looked up. There is no animator or
    // 2-D body here, so these tests cover the count and its effects, while the layout is tested on
    // the scene's own templates.
    engine::GameObject& PanelTemplate(const char* name) {
        engine::World& world = tw.world();
        engine::GameObject& panel = world.CreateObject(name);
        world.CreateObject("Icon", &panel).AddComponent<engine::Picture>();
        world.CreateObject("RunTime", &panel).AddComponent<engine::Picture>();
        world.CreateObject("Number", &panel).AddComponent<engine::Label>();
        panel.SetActive(false);
        return panel;
    }

    // The model stays hidden and serves as a source. Its one setup entry names "Body", which is
    // why the magnet test counts the children of that bone.
    engine::GameObject& Wearable(const char* name) {
        engine::GameObject& model = tw.world().CreateObject(name);
        model.AddComponent<ItemAddHero>().setupItem.emplace_back("N01", "Body", glm::vec3(0.0f, 0.2f, -0.3f),
                                                                   glm::vec3(0.0f), glm::vec3(1.0f));
        model.SetActive(false);
        return model;
    }

    // One match by name is enough, so a part worn twice also gives true. A test that cares about
    // duplicates has to count children itself.
    bool Wears(std::string_view name) const { return hero->gameObject().FindDescendant(name) != nullptr; }
    // A panel that is already closing is left out, so the result drops to 0 before the panel
    // object is gone. A result of 2 would mean that a kind was opened twice instead of restarted.
    int Panels(TypeItems kind) const {
        int count = 0;
        for (const PanelShowUseItem* panel : PanelShowUseItem::Panels())
            if (panel->codeItemNow == kind && !panel->closing()) ++count;
        return count;
    }
    float HeroY() const { return hero->transform().position().y; }

    TestWorld tw;
    CameraController* camera = nullptr;
    HeroController* hero = nullptr;
};

// The hub keeps the added part in numberXpoint: 3 doubles to 6 with an extra of 3, and the
// continue gets back to 3 by taking off that extra rather than by halving.
TEST_F(HeroPowerUpsTest, TheMultiplierDoublesOnceAndAContinueTakesTheExtraBack) {
    Modules::xPointPlayer = 3;
    hero->RunFunctionItem(TypeItems::xpoint, 0.0f, false);
    EXPECT_EQ(Modules::xPointPlayer, 6);
    EXPECT_EQ(Modules::numberXpoint, 3);
    // The hub's number is 6 as soon as the call returns, but the label is read after a short wait.
    tw.Seconds(0.4);
    EXPECT_EQ(Modules::textXPointPlay->text, "x6");

    hero->RunFunctionItem(TypeItems::xpoint, 0.0f, false);
    EXPECT_EQ(Modules::xPointPlayer, 6) << "a second multiplier only restarts the count";
    EXPECT_EQ(Panels(TypeItems::xpoint), 1);

    // A crash takes the panels away without ending what they timed; the continue takes the extra back.
    Modules::statusGame = StatusGame::over;
    // The hero is still at 6 here: losing the panel at a crash must not run the normal end of the
    // power-up, or the continue would take the extra off a second time.
    tw.Frames(2);
    EXPECT_EQ(Panels(TypeItems::xpoint), 0);
    EXPECT_EQ(Modules::xPointPlayer, 6);
    Modules::totalKey = 5;
    // The checks below depend on the continue being granted, so a refusal stops the test here.
    ASSERT_TRUE(Modules::HandleReborn());
    EXPECT_EQ(Modules::xPointPlayer, 3);
    EXPECT_EQ(Modules::textXPointPlay->text, "x3");
    EXPECT_FALSE(Modules::useXPoint);
}

// Both power-ups run side by side and share the hero's run animation: the magnet decides it while
// worn, and it returns to normal once both have ended.
TEST_F(HeroPowerUpsTest, TimedPowerUpsWearTheirModelOnceAndEndWithTheirPanel) {
    hero->RunFunctionItem(TypeItems::magnet, 0.0f, false);
    hero->RunFunctionItem(TypeItems::sneaker, 0.0f, false);
    EXPECT_TRUE(Modules::useMagnet && Modules::usePower);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runMagnet);
    EXPECT_TRUE(Wears("Magnet") && Wears("ShoeLeft") && Wears("ShoeRight"));
    // The second magnet comes with no frame in between, so the restarted count is still covered by
    // the 10.5 s wait below.
    hero->RunFunctionItem(TypeItems::magnet, 0.0f, false);
    int magnets = 0;
    // The loop body runs at most once, because the step sets bone to null. It is there to skip the
    // count when "Body" is not found, which leaves magnets at 0 and fails the check.
    for (engine::GameObject* bone = hero->gameObject().FindDescendant("Body"); bone != nullptr; bone = nullptr)
        for (engine::GameObject* child : bone->children()) magnets += child->name() == "Magnet" ? 1 : 0;
    EXPECT_EQ(magnets, 1) << "a magnet taken again is not worn twice";

    // The magnet lasts at most 10 s at level 0; the panel then ends it 0.3 s after it closes.
    tw.Seconds(10.5);
    EXPECT_FALSE(Modules::useMagnet);
    EXPECT_FALSE(Modules::usePower);
    EXPECT_FALSE(Wears("Magnet") || Wears("ShoeLeft") || Wears("ShoeRight"));
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
    EXPECT_TRUE(PanelShowUseItem::Panels().empty());
}

// Lane centres are 5 units apart, at -5, 0 and 5. The cases fit the nearest centre: 3.0 is 2 from
// lane 1 and 3 from lane 0, while 1.4 stays in the middle.
TEST_F(HeroPowerUpsTest, AFlightFliesInThePickUpsLane) {
    struct Case {
        float x;
        int lane;
    };
    for (const Case& c : {Case{-4.6f, -1}, Case{1.4f, 0}, Case{3.0f, 1}, Case{-1.4f, 0}}) {
        hero->SetLaneFollowItem(c.x);
        EXPECT_EQ(hero->numberLaneOld, c.lane) << "x = " << c.x;
        // Old and new lane must agree, otherwise the hero would be left in the middle of a lane
        // change.
        EXPECT_EQ(hero->numberLaneNew, c.lane);
        EXPECT_FLOAT_EQ(hero->transform().position().x, 5.0f * static_cast<float>(c.lane));
    }
}

// The pick-up's x of -4.6 selects lane -1, so the hero must fly at x = -5 and not at the pick-up's
// own x.
TEST_F(HeroPowerUpsTest, TheJetpackHoldsItsHeightWhileItsPanelRunsThenFallsBack) {
    hero->RunFunctionItem(TypeItems::jetpack, -4.6f, false);
    EXPECT_TRUE(Modules::useRocket);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2.0f) << "the track runs twice as fast";
    EXPECT_TRUE(Wears("Rocket"));
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runRocket);
    // At level 0 the jetpack lasts at least 5 s, so after 4 s the hero is still in flight whatever
    // duration was drawn.
    tw.Seconds(4.0);
    EXPECT_NEAR(HeroY(), hero->jumpRocketHeight, 0.01f) << "up at the flight height and held there";
    EXPECT_FLOAT_EQ(hero->transform().position().x, -5.0f);

    // The jetpack panel counts even in flight: at most 10 s, then the hero falls and lands.
    tw.Seconds(8.0);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_FALSE(Wears("Rocket"));
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_LT(HeroY(), 1.0f);
}

// Two flights cannot run together: the newer one must undo the older one's flag, model and extra
// track speed before its own begins.
TEST_F(HeroPowerUpsTest, ATrampolineTakenDuringTheHoverbikeFlightEndsItAndFliesAtTrackSpeed) {
    hero->RunFunctionItem(TypeItems::hoverbike, 0.0f, false);
    ASSERT_TRUE(Modules::useCable);
    ASSERT_TRUE(Wears("Cable"));
    PanelShowUseItem* cablePanel = PanelShowUseItem::Find(TypeItems::hoverbike);
    ASSERT_NE(cablePanel, nullptr);
    // One second is well inside the shortest hoverbike count of 5 s, so the trampoline interrupts
    // a running flight.
    tw.Seconds(1.0);

    hero->RunFunctionItem(TypeItems::trampoline, 0.0f, false);
    EXPECT_TRUE(Modules::useJumper);
    EXPECT_FALSE(Modules::useCable);
    EXPECT_FALSE(Wears("Cable"));
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    // The count is moved to its end instead of the panel being destroyed, so the panel closes by
    // itself on a later step. No frame has passed since the trampoline, so the pointer is still
    // valid.
    EXPECT_EQ(cablePanel->runTimeCool, cablePanel->totalTime) << "its panel closes";
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runJumper);

    // The trampoline hangs 2.2 s at its apex and ends by itself.
    tw.Seconds(6.0);
    EXPECT_FALSE(Modules::useJumper);
    EXPECT_TRUE(PanelShowUseItem::Panels().empty());
}

// The board survives both flights: it is hidden and its count stands still, but useSkis stays
// true, whereas the hoverbike is ended outright by the jetpack.
TEST_F(HeroPowerUpsTest, AJetpackEndsTheHoverbikeAndABoardHidesAndPausesInFlight) {
    Modules::totalSkis = 3;
    hero->UseSkis();
    ASSERT_TRUE(Modules::useSkis);
    PanelShowUseItem* board = PanelShowUseItem::Find(TypeItems::hoverboard);
    ASSERT_NE(board, nullptr);
    // The board's panel gets a few frames to start counting before the flight, so the later
    // comparison is made on a running count.
    tw.Frames(5);
    hero->RunFunctionItem(TypeItems::hoverbike, 0.0f, false);
    hero->RunFunctionItem(TypeItems::jetpack, 0.0f, false);
    EXPECT_TRUE(Modules::useRocket);
    EXPECT_FALSE(Modules::useCable);
    EXPECT_FALSE(Wears("Cable"));
    EXPECT_TRUE(Wears("Rocket"));
    ASSERT_TRUE(hero->skisHide);
    EXPECT_FALSE(hero->skisHide->activeSelf()) << "the board is hidden while flying";
    EXPECT_TRUE(Modules::useSkis);

    const int counted = board->runTimeCool;
    // Two seconds is shorter than the shortest jetpack count of 5 s, so the hero is in the air for
    // the whole wait.
    tw.Seconds(2.0);
    EXPECT_EQ(board->runTimeCool, counted) << "the board's count waits while the hero flies";
}

TEST_F(HeroPowerUpsTest, AHoverboardComesFromTheStockAndItsPanelShowsWhatIsLeft) {
    Modules::totalSkis = 3;
    hero->UseSkis();
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 2);
    EXPECT_EQ(tw.store().GetString(SaveKeys::skis), "2") << "the stock is written at once";
    PanelShowUseItem* panel = PanelShowUseItem::Find(TypeItems::hoverboard);
    ASSERT_NE(panel, nullptr);
    // A panel shows the stock at its opening less one, as TimerPanelsTest checks with 5 giving
    // "4". UseSkis must therefore open it before lowering the stock: 3 gives "2", while the other
    // order would show "1".
    EXPECT_EQ(panel->gameObject().FindChild("Number")->GetComponent<engine::Label>()->text, "2");
    EXPECT_TRUE(Wears("Skis"));
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);

    hero->UseSkis();
    EXPECT_EQ(Modules::totalSkis, 2) << "no second board while one is on";

    // The board lasts 10 to 12 s at level 0.
    tw.Seconds(12.5);
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_FALSE(Wears("Skis"));
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
}

// A refused call must leave the stock alone. Step 3 keeps the 3 boards, and step 4 starts the
// board and moves the guide on to step 5.
TEST_F(HeroPowerUpsTest, DuringTheGuideABoardStartsOnlyWhenTheGuideAsksForIt) {
    Modules::gameGuide = "YES";
    Modules::totalSkis = 3;
    Modules::stepGuide = 3;
    hero->UseSkis();
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 3);

    Modules::stepGuide = 4;
    hero->UseSkis();
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::stepGuide, 5);
    EXPECT_EQ(Modules::gameGuide, "NO") << "with no head start the guide ends here";
    // The end of the guide is read back from the store too, since the hub's value alone would not
    // outlast the program.
    EXPECT_EQ(tw.store().GetString(SaveKeys::gameGuide, ""), "NO");
}

// SetAniAddBonus ends both power-ups within the call, without waiting for their panels. The panels
// still run their own close, so ending a power-up must be harmless when repeated.
TEST_F(HeroPowerUpsTest, TheBonusRoadEndsTheBoardAndTheMagnetAtOnce) {
    Modules::totalSkis = 3;
    hero->UseSkis();
    hero->RunFunctionItem(TypeItems::magnet, 0.0f, false);
    tw.Frames(1);
    ASSERT_EQ(hero->typeAniRun, TypeAniRun::runSkisMagnet);

    hero->SetAniAddBonus();
    EXPECT_FALSE(Modules::useSkis || Modules::useMagnet);
    EXPECT_FALSE(Wears("Skis") || Wears("Magnet"));
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
    // Their panels close and end them a second time 0.3 s later, which changes nothing.
    Modules::totalSkis = 2;
    tw.Seconds(0.5);
    EXPECT_TRUE(PanelShowUseItem::Panels().empty());
    EXPECT_FALSE(Modules::useSkis || Modules::useMagnet);
    EXPECT_EQ(Modules::totalSkis, 2);
}

// The ride goes from flyScene back to play, and the new scene has to be laid exactly once on the
// way.
TEST_F(HeroPowerUpsTest, TheBalloonLaysANewSceneOnceAndIsLeftBehindAfterTheLanding) {
    auto& terrain = camera->gameObject().AddComponent<TerrainController>();
    terrain.listIndexScenesNormal = {0, 1, 2};
    terrain.indexScenesNow = 0;
    hero->speedBalloonFly = 20.0f;
    engine::GameObject& balloon = tw.world().CreateObject("Balloon", &hero->gameObject());
    hero->myHotAirBalloon = &balloon;

    hero->RunFunctionItem(TypeItems::balloon, 0.0f, false);
    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::balloonUp);

    int sceneChanges = 0;
    // Holds the scene seen last, so each later change counts once, including a change back to an
    // earlier scene.
    int scene = terrain.indexScenesNow;
    bool reachedTop = false;
    // The limit of 1800 frames keeps a ride that does not land from hanging the test. The status
    // check after the loop tells a landing from a timeout.
    for (int frame = 0; frame < 60 * 30 && Modules::statusGame != StatusGame::play; ++frame) {
        tw.Frames(1);
        if (terrain.indexScenesNow != scene) {
            ++sceneChanges;
            scene = terrain.indexScenesNow;
        }
        // The height is remembered once reached, because the hero is back on the ground when the
        // loop ends.
        reachedTop = reachedTop || HeroY() >= hero->balloonHeight - 0.01f;
    }
    EXPECT_TRUE(reachedTop);
    EXPECT_EQ(sceneChanges, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << "the landing clip ends and the run goes on";
    EXPECT_FALSE(hero->mesFlyBalloon);
    ASSERT_TRUE(hero->myHotAirBalloon);
    EXPECT_NE(balloon.parent(), &hero->gameObject()) << "the balloon stays on the ground it landed on";
    tw.Seconds(3.5);
    // The handle turns false once its object is destroyed. The plain reference balloon must not be
    // used after this wait.
    EXPECT_FALSE(hero->myHotAirBalloon) << "and is gone three seconds later";
}

} // namespace
