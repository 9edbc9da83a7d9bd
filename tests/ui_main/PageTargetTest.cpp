/*
 * Checks which name and score the next-target panel takes from the friends' lists in Modules, and
 * when it falls back to the player's own best. Each test fills the values, schedules the page's
 * check with Invoke and steps world time, since the retries run only as frames pass.
 */
#include "lang/AllLanguages.h"
#include "PageWorld.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

#include <gtest/gtest.h>

namespace {

std::string TargetName() {
    return Modules::panelHighScoreNow->FindDescendant("TextHighScore")->GetComponent<engine::Label>()->text;
}

} // namespace

// The next-target panel shows the last of the friends' scores first; without friends it waits up to five
// retries a second, then shows the player's own best, under the social name when logged in.
TEST(PageTargetTest, TheNextTargetIsTheLastFriendOrTheOwnBest) {
    struct Case {
        std::vector<float> scores;
        std::string loggedInAs; // "Null": not logged in
        std::string name;
        float target;
    };
    // In the first case the last score, 300, has index 2, so the name is "Cy", shown in capitals
    // as "CY".
    const Case cases[] = {
        {{900.0f, 600.0f, 300.0f}, "Null", "CY", 300.0f},
        {{}, "Null", AllLanguages::playHighScore[0], 100.0f},
        {{}, "Mia", "MIA", 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageWorld w;
        Modules::totalScore = 100.0f;
        Modules::fbHighScore = c.scores;
        // Names are filled even when the scores are empty, so it is the empty score list that
        // leads to the fallback.
        Modules::fbNameEnemy = {"Ada", "Bo", "Cy"};
        Modules::fbAvatarEnemy = {"Null", "Null", "Null"};
        Modules::fbID = c.loggedInAs == "Null" ? "Null" : "42";
        Modules::fbName = c.loggedInAs;
        w.page->Invoke(PageMainGame::kCheckAvatarEnemyMethod, PageMainGame::kCheckAvatarSeconds);
        // Long enough for the retries to run out in the cases without friends.
        w.Seconds(6.5f);
        EXPECT_TRUE(Modules::panelHighScoreNow->activeSelf());
        EXPECT_EQ(TargetName(), c.name);
        EXPECT_FLOAT_EQ(Modules::totalScoreNow, c.target);
        EXPECT_EQ(w.page->Runtime, 0);
    }
}

TEST(PageTargetTest, ScoresArrivingAfterTheRetriesAreNotShownThatRun) {
    PageWorld w;
    Modules::totalScore = 100.0f;
    w.page->Invoke(PageMainGame::kCheckAvatarEnemyMethod, PageMainGame::kCheckAvatarSeconds);
    w.Seconds(3.2f);
    EXPECT_FALSE(Modules::panelHighScoreNow->activeSelf()) << "still waiting";
    // Brings the total to 6.2 seconds, past the last retry.
    w.Seconds(3.0f);
    ASSERT_TRUE(Modules::panelHighScoreNow->activeSelf());
    Modules::fbHighScore = {500.0f};
    Modules::fbNameEnemy = {"Late"};
    w.Seconds(2.0f);
    EXPECT_EQ(TargetName(), AllLanguages::playHighScore[0]);
    // With no check pending, the late score cannot be picked up afterwards.
    EXPECT_FALSE(w.page->IsInvoking(PageMainGame::kCheckAvatarEnemyMethod));
}
