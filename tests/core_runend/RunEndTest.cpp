/*
 * Checks what happens when a run ends: coins are banked, the best score is kept, an advert may be
 * asked for and the next page opens, or the player pays keys to go on. The tests set the hub's
 * shared values, call one of its functions or a dialog's button, then read the hub, the memory
 * store and the probes that log calls made by name. Order matters, because each paid continue
 * raises the next price until the hub is reset for a new run. The fixture restores the hub around
 * each test, so values do not leak from one to another.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "RunEndFixture.h"
#include "core/SaveKeys.h"
#include "core/runend/ContinuePrice.h"
#include "core/runend/InterstitialPacing.h"
#include "core/runend/MessageBonusFirst.h"
#include "core/runend/MessageBuyKeys.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Label.h"

namespace {

// --- the end of a run and the next page ------------------------------------------------------------------

struct GameOverCase {
    const char* name;
    float score;
    float best;
    // Matters only without a new best: with a box in hand the box page comes before the results.
    int mysteryBoxes;
    const char* page;
    float bestAfter;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const GameOverCase& c, std::ostream* os) { *os << c.name; }


class GameOverPageTest : public RunEndTest, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOverPageTest, BanksCoinsAndOpensTheNextPageByName) {
    const GameOverCase& c = GetParam();
    Modules::statusGame = StatusGame::over;
    Modules::totalCoin = 40;
    Modules::coinPlayer = 12;
    Modules::scorePlayer = c.score;
    Modules::totalScore = c.best;
    Modules::totalMysteryBox = c.mysteryBoxes;
    // Cleared so that a value found afterwards was set by this call; the cases that skip the box
    // page expect it to stay empty.
    Modules::nextPageOpenBox.clear();

    Modules::HandleGameOver();

    EXPECT_EQ(OpenedPage(), c.page);
    EXPECT_FALSE(Modules::containMainGame->activeSelf());
    // The run's 12 coins are added to the 40 already owned, and the sum is saved as text in the
    // same call.
    EXPECT_EQ(Modules::totalCoin, 52);
    EXPECT_EQ(store.GetString(SaveKeys::coin), "52");
    EXPECT_FLOAT_EQ(Modules::totalScore, c.bestAfter);
    EXPECT_TRUE(Modules::showScorePlay);
    EXPECT_EQ(Modules::statusGame, StatusGame::over) << "the run end leaves the status to the hero";
    // The box page is a stop on the way, so it is told which page follows it.
    if (std::string(c.page) == "openBox") EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");
    else EXPECT_EQ(Modules::nextPageOpenBox, "");
}

// A best must be beaten, not equalled: 501 against 500 opens the high score page even with two
// boxes waiting, while 500 against 500 goes on to the boxes or the results.
INSTANTIATE_TEST_SUITE_P(RunEnd, GameOverPageTest,
                         ::testing::Values(GameOverCase{"NewBest", 501, 500, 2, "highScore", 501},
                                           GameOverCase{"EqualToBestWithBoxes", 500, 500, 1, "openBox", 500},
                                           GameOverCase{"EqualToBest", 500, 500, 0, "results", 500},
                                           GameOverCase{"BelowBest", 20, 500, 0, "results", 500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunEndTest, NewBestIsSaved) {
    Modules::scorePlayer = 900;
    Modules::totalScore = 100;
    Modules::HandleGameOver();
    // The score is a float in the hub but is saved as a whole number without decimals.
    EXPECT_EQ(store.GetString(SaveKeys::score), "900");
}

TEST_F(RunEndTest, EveryGameOverAsksTheAdvertControllerWhenThereIsOne) {
    // No advert controller: the pacing goes on regardless.
    Modules::CheckShowAds();
    EXPECT_EQ(Modules::runTimeShowInterstitial, 0);

    auto& adverts = world.CreateObject("Adverts").AddComponent<AdvertProbe>();
    // HandleGameOver does the advert check itself, so three run ends give three requests. The
    // counter is back at 0 afterwards, ready for the next round.
    for (int i = 0; i < 3; ++i) Modules::HandleGameOver();
    EXPECT_EQ(adverts.Count("ShowInterstitial"), 3) << "one interstitial every call at the shipped pacing";
    EXPECT_EQ(Modules::runTimeShowInterstitial, 0);
}

TEST(InterstitialPacingTest, EveryThirdCallIsDueWhenPacedByThree) {
    // The caller owns the counter and it is changed by each call, so the result depends on the
    // calls before: of seven calls the third and the sixth are due.
    int calls = 0;
    std::string due;
    for (int i = 0; i < 7; ++i) due += InterstitialDue(calls, 3) ? 'x' : '.';
    EXPECT_EQ(due, "..x..x.");
    // A pacing of 1 makes each call due, the first included.
    int every = 0;
    EXPECT_TRUE(InterstitialDue(every, 1));
    EXPECT_TRUE(InterstitialDue(every, 1));
}

// --- the continue -----------------------------------------------------------------------------------------

TEST(ContinuePriceTest, DoublesWithEachContinueAndNeverOverflows) {
    EXPECT_EQ(ContinuePrice(0), 1);
    EXPECT_EQ(ContinuePrice(1), 2);
    EXPECT_EQ(ContinuePrice(2), 4);
    EXPECT_EQ(ContinuePrice(3), 8);
    // Plain doubling would leave the range of a 32-bit int at 31 continues. The price therefore
    // stops growing by 30 at the latest, and stays positive.
    EXPECT_GT(ContinuePrice(40), 0);
    EXPECT_EQ(ContinuePrice(40), ContinuePrice(30));
}

TEST_F(RunEndTest, ThreeKeysBuyTwoContinuesThenTheThirdIsRefusedUntilTheNextRun) {
    // Three keys cover the prices 1 and 2 exactly: 3 - 1 = 2, then 2 - 2 = 0.
    Modules::totalKey = 3;
    Modules::statusGame = StatusGame::over;

    EXPECT_TRUE(Modules::HandleReborn());
    EXPECT_EQ(Modules::totalKey, 2);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 2);

    // A paid continue sets the status to play, so the next end of the run has to be set up by
    // hand.
    Modules::statusGame = StatusGame::over;
    EXPECT_TRUE(Modules::HandleReborn());
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(store.GetString(SaveKeys::key), "0");

    Modules::statusGame = StatusGame::over;
    Modules::totalKey = 3; // still short of the third price, 4
    EXPECT_FALSE(Modules::HandleReborn());
    EXPECT_EQ(Modules::totalKey, 3) << "a refused continue changes nothing";
    // timeSaveMe counts the paid continues and sets the price. Had the refusal raised it from 2 to
    // 3, the next price would be 8 instead of 4.
    EXPECT_EQ(Modules::timeSaveMe, 2);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);

    // The reset puts the price back to 1 but leaves the keys alone: the 3 keys are still there and
    // one is spent.
    Modules::ResetGame();
    EXPECT_TRUE(Modules::HandleReborn()) << "a new run starts at the price of 1 again";
    EXPECT_EQ(Modules::totalKey, 2);
}

TEST_F(RunEndTest, APaidContinuePlaysTheRingEffectARefusedOneDoesNot) {
    engine::GameObject& ring = world.CreateObject("ParReborn");
    // The particle system sits on a child, so the effect has to be started through the whole
    // object and not just on its root.
    auto& wave = world.CreateObject("Ring", &ring).AddComponent<engine::ParticleSystem>();
    Modules::parReborn = ring.handle();
    Modules::totalKey = 0;
    EXPECT_FALSE(Modules::HandleReborn());
    EXPECT_FALSE(wave.isPlaying());

    // One key is enough, because the refused try before did not raise the price.
    Modules::totalKey = 1;
    EXPECT_TRUE(Modules::HandleReborn());
    EXPECT_TRUE(wave.isPlaying());
    EXPECT_TRUE(ring.activeSelf()) << "the effect object stays shown; its systems play";
}

// --- the first-game-over bonus ---------------------------------------------------------------------------

TEST_F(RunEndTest, FirstGameOverBonusIsPaidOnceAlsoAfterARestart) {
    engine::GameObject& bonusBox = world.CreateObject("BonusFirstBox");
    auto& bonusDialog = bonusBox.AddComponent<MessageBonusFirst>();
    bonusBox.SetActive(false);
    Modules::bonusFirstBox = bonusBox.handle();
    // The store is still empty, so this loads the state of a first start. Coins are read after it
    // and compared as a difference, whatever the load gives.
    Modules::LoadDataSave();
    ASSERT_EQ(Modules::bonusFirst, 0) << "a fresh install";
    const int coinsBefore = Modules::totalCoin;

    // The run ends for the first time: the bonus comes first, the run ends when its dialog closes.
    EndRunOrFirstBonus();
    // The bonus is paid when the dialog appears, not when it closes, so closing it can go straight
    // on to the end of the run.
    EXPECT_EQ(Modules::totalCoin, coinsBefore + 5000);
    EXPECT_NE(std::find(Modules::listSkisUnlock.begin(), Modules::listSkisUnlock.end(), "002"),
              Modules::listSkisUnlock.end());
    EXPECT_TRUE(bonusBox.activeSelf());
    // No page may open under the dialog; that waits for its close button.
    EXPECT_EQ(OpenedPage(), "");
    bonusDialog.ButtonCloseBox();
    EXPECT_FALSE(bonusBox.activeSelf());
    EXPECT_EQ(OpenedPage(), "results");

    // The game is started again: the saved progress remembers the bonus.
    Modules::RestoreInitialValues();
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::bonusFirst, 1);
    const int coinsAfterRestart = Modules::totalCoin;
    EXPECT_EQ(coinsAfterRestart, coinsBefore + 5000);
    EXPECT_NE(std::find(Modules::listSkisUnlock.begin(), Modules::listSkisUnlock.end(), "002"),
              Modules::listSkisUnlock.end());
    // The reset also dropped the hub's handles. The objects still exist in the world, so the
    // containers are found again as the parents of their probes.
    Modules::containMainGame = mainPage->gameObject().parent();
    Modules::containAchievement = resultsPage->gameObject().parent();
    Modules::bonusFirstBox = bonusBox.handle();
    EndRunOrFirstBonus();
    EXPECT_EQ(Modules::totalCoin, coinsAfterRestart) << "never paid twice";
    EXPECT_FALSE(bonusBox.activeSelf());
    // The probe's log outlived the reset, so it holds one start from each of the two ended runs.
    EXPECT_EQ(resultsPage->Count("CallStart"), 2);
}

TEST_F(RunEndTest, FirstGameOverBonusPaysOnlyCoinsWhenTheBoardIsOwned) {
    // The board is already in the list, so it must not be added a second time; the coins are paid
    // all the same.
    Modules::listSkisUnlock = {"001", "002"};
    Modules::ShowBonusFirst();
    EXPECT_EQ(Modules::totalCoin, 5000);
    EXPECT_EQ(Modules::listSkisUnlock, (std::vector<std::string>{"001", "002"}));
    EXPECT_EQ(Modules::bonusFirst, 1);
    // Just the first character is compared, as the saved text may hold more than the flag.
    EXPECT_EQ(store.GetString(SaveKeys::bonusWinFirst).substr(0, 1), "1");
}

// --- the not-enough-keys dialog ----------------------------------------------------------------------------

TEST_F(RunEndTest, BuyKeysDialogTellsThePriceAndEndsTheRunWhenStillShort) {
    engine::GameObject& dialog = world.CreateObject("MesNotEnoughKey");
    auto& buyKeys = dialog.AddComponent<MessageBuyKeys>();
    // The probe goes on the main page's container, which is where the dialog sends its key updates
    // by name.
    auto& mainPageKeys = Modules::containMainGame->AddComponent<MainPageProbe>();
    // Marks the first bonus as already paid; otherwise the end of the run would open the bonus
    // dialog instead of the results.
    Modules::bonusFirst = 1;
    // Two continues already paid make the next one cost 4, one more than the 3 keys held.
    Modules::timeSaveMe = 2;
    Modules::totalKey = 3;

    buyKeys.StartShowMessage();
    EXPECT_EQ(mainPageKeys.intArgs, std::vector<int>{4});
    EXPECT_EQ(mainPageKeys.Count("UpdateKeys"), 1);

    // Apply tries the continue again. Still short, it takes no keys, hides the dialog and ends the
    // run.
    buyKeys.ButtonApply();
    EXPECT_EQ(Modules::totalKey, 3);
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_EQ(OpenedPage(), "results");

    // Keys bought in the meantime: Apply continues the run instead.
    dialog.SetActive(true);
    Modules::statusGame = StatusGame::over;
    // The price is still 4, as the refused try did not count: 5 - 4 = 1 key is left.
    Modules::totalKey = 5;
    buyKeys.ButtonApply();
    EXPECT_EQ(Modules::totalKey, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(dialog.activeSelf());
}

// --- the race banner ----------------------------------------------------------------------------------------

class WinLoseTest : public RunEndTest {
protected:
    // Builds the banner's object tree with a background first and the texts second. The labels are
    // stored in creation order, so index 0 is the result, 1 the title and 2 the bonus.
    WinLoseTest() {
        engine::GameObject& panel = world.CreateObject("PanelTextEffectWinLose");
        world.CreateObject("Background", &panel);
        engine::GameObject& texts = world.CreateObject("Texts", &panel);
        for (const char* name : {"Result", "Title", "Bonus"})
            labels.push_back(&world.CreateObject(name, &texts).AddComponent<engine::Label>());
        // Hidden at first, so that the win test can see the message show it.
        panel.SetActive(false);
        Modules::panelTextEffectWinLose = panel.handle();
    }
    std::vector<engine::Label*> labels;
};

TEST_F(WinLoseTest, AWinWithATitlePaysItsBonus) {
    Modules::totalCoin = 10;
    // A first argument of 0 is a win and 1 a loss; the bonus is added to the coins and saved at
    // once, 10 + 250 = 260.
    Modules::ShowMessageWinLose(0, "Beat Mia", 250);
    EXPECT_TRUE(Modules::panelTextEffectWinLose->activeSelf());
    EXPECT_EQ(labels[0]->text, "You win!");
    EXPECT_EQ(labels[0]->color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(labels[1]->text, "Beat Mia");
    EXPECT_EQ(labels[2]->text, "+250 Coins");
    EXPECT_TRUE(labels[2]->gameObject().activeSelf());
    EXPECT_EQ(Modules::totalCoin, 260);
    EXPECT_EQ(store.GetString(SaveKeys::coin), "260");
}

TEST_F(WinLoseTest, ALossOrAnEmptyTitleShowsTheResultAloneAndPaysNothing) {
    Modules::indexLanguage = 2;
    // A bonus of 250 is passed on purpose: the coins must stay at 0 although an amount was given.
    Modules::ShowMessageWinLose(1, "", 250);
    EXPECT_EQ(labels[0]->text, "Perdu !");
    EXPECT_EQ(labels[0]->color, glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(labels[1]->gameObject().activeSelf());
    EXPECT_FALSE(labels[2]->gameObject().activeSelf());
    // A win with a title but a bonus of 0 keeps the bonus label hidden, so no "+0" is shown.
    Modules::ShowMessageWinLose(0, "Beat Mia", 0);
    EXPECT_FALSE(labels[2]->gameObject().activeSelf());
    EXPECT_EQ(Modules::totalCoin, 0);
}

} // namespace
