/*
 * Runs the loading scene as its builders assemble it, without calling a start method by hand. The
 * first test builds the screen around a small track pool and steps the world: the first frame
 * starts the controller and the loading word, the full bar brings up the cover, and the main scene
 * follows. The second test sends the game's icons through the resource holder and finds them in
 * Modules after one step.
 */
#include "scenes/loading/LoadingScreen.h"

#include "../HubFixture.h"
#include "core/startup/ListResourcesGame.h"
#include "core/startup/LoadController.h"
#include "core/startup/TextLoading.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "scenes/icons/GameIcons.h"
#include "track/streaming/CreatePoolTerrains.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class LoadingScreenTest : public HubTest {};

} // namespace

TEST_F(LoadingScreenTest, TheBuiltScreenStartsWithItsFirstFrameAndLeadsToTheMainScene) {
    int mainLoads = 0;
    world.RegisterScene("MainGame", [&](engine::World&) { ++mainLoads; });
    engine::GameObject& pool = world.CreateObject("PoolTerrains");
    // Three pieces keep the run short and still leave the bar something to show; the expected time
    // below depends on this number.
    pool.AddComponent<CreatePoolTerrains>().listSceneTerrain.emplace_back(
        std::vector<std::string>{"A00", "A01", "A02"});
    engine::GameObject& others = world.CreateObject("PoolOthers");

    engine::GameObject& screen = tolvane::BuildLoadingScreen(world, {pool.handle(), others.handle(), {}});
    auto* controller = screen.GetComponent<LoadController>();
    ASSERT_NE(controller, nullptr);
    engine::Picture* bar = controller->imgProgress.get();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(controller->effectPanel);
    EXPECT_FALSE(controller->effectPanel->activeSelf()) << "the cover waits for the full bar";
    EXPECT_EQ(bar->fillAmount, 0.0f);
    EXPECT_EQ(bar->color, controller->colorStart);
    // The colours have to differ, or the later check for the end colour would pass on a bar that
    // was never recoloured.
    EXPECT_NE(controller->colorStart, controller->colorEnd);
    EXPECT_FALSE(Modules::poolTerrains) << "nothing happens before the scene is shown";

    // The step alone must start the controller, and published pools are the proof that it did.
    world.Step(0.01f);
    EXPECT_EQ(Modules::poolTerrains.get(), &pool);
    EXPECT_EQ(Modules::poolOthers.get(), &others);
    auto* text = screen.GetComponentInChildren<TextLoading>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsInvoking(TextLoading::kUpdateTextMethod)) << "the loading word is animated";

    float shownAt = -1.0f;
    // The limit of 400 frames is 4 s, ample for the roughly 2.26 s the sequence needs, and it
    // keeps a screen that hangs from looping for ever.
    for (int frame = 0; frame < 400 && mainLoads == 0; ++frame) {
        world.Step(0.01f);
        // Just the first frame with the cover shown is recorded. The reference to the panel is
        // tested before use because the panel goes away with its scene.
        if (shownAt < 0.0f && controller->effectPanel && controller->effectPanel->activeSelf()) {
            shownAt = world.clock().time();
            EXPECT_EQ(bar->fillAmount, 1.0f);
            EXPECT_EQ(bar->color, controller->colorEnd);
            // The word is animated with dots, so the test asks whether the text begins with
            // "Loading" and doesn't compare the whole of it.
            EXPECT_TRUE(text->textLoading->text.rfind("Loading", 0) == 0) << text->textLoading->text;
        }
    }
    // One second plus three pieces at 0.02 s is 1.06 s. If the cover never appears, shownAt stays
    // at -1 and this fails too.
    EXPECT_NEAR(shownAt, 1.0f + 3 * 0.02f, 0.05f);
    EXPECT_EQ(mainLoads, 1);
}

TEST_F(LoadingScreenTest, TheResourceHolderCarriesTheGameIconsToTheHub) {
    const tolvane::GameIcons icons = tolvane::BuildGameIcons();
    engine::GameObject& object = world.CreateObject("ListResources");
    tolvane::AddResourceHolder(object, icons);
    world.Step(0.01f);
    ASSERT_EQ(Modules::listIconItem.size(), icons.listIconItem.size());
    // Slot 0 must hold the hoverboard picture: the list is read by position, so a count that
    // matches wouldn't reveal a changed order.
    EXPECT_EQ(Modules::listIconItem[0].rect, icons.Of(TypeItems::hoverboard).rect);
    ASSERT_EQ(Modules::listIconBonus.size(), 5u);
    EXPECT_EQ(Modules::iconAvatarNull.rect, icons.iconAvatarNull.rect);
    // The picture must share the atlas image itself, so this compares the image and not the
    // rectangle.
    EXPECT_EQ(Modules::iconHeadStart.image, icons.atlas);
    EXPECT_EQ(Modules::iconScoreBooster.rect, icons.iconScoreBooster.rect);
}
