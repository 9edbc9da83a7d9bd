#include "protocol/TaskRules.h"

#include "protocol/DefaultTasks.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace tolvane::server {
namespace {

std::string Field(const std::string& record, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i)
        start = record.find(';', start) + 1;
    return record.substr(start, record.find(';', start) - start);
}

TEST(TaskRules, DefaultSetIsValidAndUsesEveryLookAndReward) {
    std::set<std::string> looks, missionRewards, challengeRewards, words;
    for (const auto& record : DefaultMissions()) {
        EXPECT_EQ(MissionProblem(record), std::nullopt) << record;
        looks.insert(Field(record, 2));
        missionRewards.insert(Field(record, 4));
    }
    for (const auto& record : DefaultChallenges()) {
        EXPECT_EQ(ChallengeProblem(record), std::nullopt) << record;
        words.insert(Field(record, 2));
        challengeRewards.insert(Field(record, 3));
    }
    EXPECT_EQ(looks.size(), static_cast<std::size_t>(kMissionKindCount));
    EXPECT_EQ(missionRewards.size(), static_cast<std::size_t>(kRewardKindCount));
    EXPECT_EQ(challengeRewards.size(), static_cast<std::size_t>(kRewardKindCount));
    EXPECT_EQ(words.size(), DefaultChallenges().size()) << "no word twice";
}

TEST(TaskRules, StoreAlphabetIsDigitsLettersAndFiveMarks) {
    EXPECT_TRUE(IsStoreSafe("09azAZ;-.,/"));
    for (const char* bad : {" ", "_", ":", "\xC3\xA9", "\n", "+", "#"})
        EXPECT_FALSE(IsStoreSafe(bad)) << bad;
}

TEST(TaskRules, RefusesMissionsTheGameCannotShowOrPay) {
    EXPECT_EQ(MissionProblem("M1;Label;12;50;4;5"), std::nullopt);
    for (const char* bad : {
             "M1;Label;13;5;0;100",  // no such pick-up look
             "M1;Label;0;0;0;100",   // nothing to collect
             "M1;Label;0;51;0;100",  // more than a run can hold
             "M1;Label;0;5;5;100",   // no such reward
             "M1;Label;0;5;0;0",     // pays nothing
             "M1;Label;0;5;1;11",    // more keys than a task pays
             "M1;Label;0;5;0;20001", // more coins than a task pays
             "M1;Label;0;5;0",       // five fields
             "M 1;Label;0;5;0;100",  // a blank is lost in the store
             ";Label;0;5;0;100",     // empty id
             "M1;Label;x;5;0;100",
         }) {
        EXPECT_NE(MissionProblem(bad), std::nullopt) << bad;
    }
}

TEST(TaskRules, RefusesChallengesTheGameCannotShowOrPay) {
    EXPECT_EQ(ChallengeProblem("C1;Word;RUN;0;5,6"), std::nullopt);
    for (const char* bad : {
             "C1;Word;run;0;5,6", // the letters are upper case
             "C1;Word;R2D2;0;5,6",
             "C1;Word;R;0;5,6", // one letter is no word
             "C1;Word;ABCDEFGHIJK;0;5,6",
             "C1;Word;RUN;5;5,6",
             "C1;Word;RUN;0;5,5", // min <= n < max leaves nothing to draw
             "C1;Word;RUN;0;6,5",
             "C1;Word;RUN;0;0,5",
             "C1;Word;RUN;0;5",
             "C1;Word;RUN;1;1,12", // eleven keys
             "C1;Word;RUN;0;5,6;x",
         }) {
        EXPECT_NE(ChallengeProblem(bad), std::nullopt) << bad;
    }
}

} // namespace
} // namespace tolvane::server
