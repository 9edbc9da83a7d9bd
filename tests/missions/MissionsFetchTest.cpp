// The offer fetch of the task dialogs against the real score server, and the data side of accepting.
#include "missions/MissionsFetch.h"

#include "core/SplitText.h"
#include "InProcessServer.h"
#include "OnlineFixture.h"

#include <mutex>
#include <optional>

namespace {

using tolvane::server::testing::InProcessServer;

// Runs the fetches against a score server inside the test process. The constructor asks that
// server directly for today's tasks, so the tests compare with its own replies and not with fixed
// texts.
class MissionsFetchTest : public OnlineTest {
protected:
    MissionsFetchTest() {
        Modules::SetServerBase("http://127.0.0.1:" + std::to_string(server.Port()), "");
        todaysMission = server.Post("/GetMissions.php", {{"table", "MissionsiVeer"}}).body;
        todaysChallenge = server.Post("/GetChallenge.php", {{"table", "ChallengeiVeer"}}).body;
    }
    // The client is closed in the destructor's body, which runs before the server member is
    // destroyed.
    ~MissionsFetchTest() override { CloseHttp(); }

    // Starts the fetch as a routine and runs the loop until it has finished. An empty result means
    // the fetch made no offer.
    std::optional<MissionRecord> FetchMission() {
        std::optional<MissionRecord> offer;
        bool finished = false;
        // The lambda captures nothing and takes references as parameters: the temporary lambda is
        // gone after this statement, taking its captures with it, while the parameters live on in
        // the routine's frame.
        Start([](std::optional<MissionRecord>& out, bool& done) -> engine::Routine {
            co_await MissionsFetch::FetchMissions(Modules::requestTime, Modules::maxTime, out);
            done = true;
        }(offer, finished));
        EXPECT_TRUE(RunUntil([&] { return finished; }));
        return offer;
    }
    std::optional<ChallengeRecord> FetchChallenge() {
        std::optional<ChallengeRecord> offer;
        bool finished = false;
        Start([](std::optional<ChallengeRecord>& out, bool& done) -> engine::Routine {
            co_await MissionsFetch::FetchChallenge(Modules::requestTime, Modules::maxTime, out);
            done = true;
        }(offer, finished));
        EXPECT_TRUE(RunUntil([&] { return finished; }));
        return offer;
    }

    InProcessServer server;
    std::string todaysMission;
    std::string todaysChallenge;
};

TEST_F(MissionsFetchTest, TodaysMissionArrivesAsARecordAndBecomesTheOffer) {
    // Fields 2 to 5 hold the numbers: "M09;Boosters;8;4;3;1" would give item 8, item total 4,
    // bonus 3 and bonus total 1.
    const auto fields = SplitText(todaysMission, ';');
    ASSERT_EQ(fields.size(), 6u) << todaysMission;

    const auto offer = FetchMission();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->text, todaysMission);
    EXPECT_EQ(std::to_string(offer->indexItem), fields[2]);
    EXPECT_EQ(std::to_string(offer->totalItem), fields[3]);
    EXPECT_EQ(std::to_string(offer->indexBonus), fields[4]);
    EXPECT_EQ(std::to_string(offer->totalBonus), fields[5]);
    EXPECT_EQ(Modules::dataMissionsNew, todaysMission);
    EXPECT_TRUE(Modules::dataMissionsUse.empty()); // an offer is not yet the active task

    // Accepting turns the offer into the active task: its text is saved, its numbers are copied to
    // Modules and progress starts at 0.
    MissionsFetch::AcceptMissions();
    EXPECT_EQ(Modules::dataMissionsUse, todaysMission);
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), todaysMission);
    EXPECT_EQ(Modules::indexItemMissions, offer->indexItem);
    EXPECT_EQ(Modules::totalItemMissions, offer->totalItem);
    EXPECT_EQ(Modules::indexBonusMissions, offer->indexBonus);
    EXPECT_EQ(Modules::totalBonusMissions, offer->totalBonus);
    EXPECT_EQ(Modules::runItemMissions, 0);
    EXPECT_FALSE(Modules::autoGetMissions);
}

TEST_F(MissionsFetchTest, TodaysChallengeArrivesAsARecordAndBecomesTheOffer) {
    const auto fields = SplitText(todaysChallenge, ';');
    ASSERT_EQ(fields.size(), 5u) << todaysChallenge;

    const auto offer = FetchChallenge();
    ASSERT_TRUE(offer);
    // The letters, joined in order, must rebuild the word in the third field.
    std::string word;
    for (const auto& letter : offer->letters)
        word += letter;
    EXPECT_EQ(word, fields[2]);
    EXPECT_EQ(std::to_string(offer->minBonus) + "," + std::to_string(offer->maxBonus), fields[4]);
    EXPECT_EQ(Modules::dataChallengeNew, todaysChallenge);

    MissionsFetch::AcceptChallenge();
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataChallenge", true), todaysChallenge);
    EXPECT_EQ(Modules::listTextRequire, offer->letters);
    // The bonus is drawn from a range that includes the minimum and excludes the maximum.
    EXPECT_GE(Modules::totalBonusChallenge, offer->minBonus);
    EXPECT_LT(Modules::totalBonusChallenge, offer->maxBonus);
    EXPECT_FALSE(Modules::autoGetChallenge);
}

TEST_F(MissionsFetchTest, TheTaskCompletedLastIsOfferedAgainOnlyOnANewDay) {
    // Today's tasks are set as the ones completed last. With the new-day flags off, the same texts
    // give no offer and leave the stored offers empty; with the flags on, they are offered again.
    Modules::dataMissionsOld = todaysMission;
    Modules::dataChallengeOld = todaysChallenge;
    Modules::newMissions = false;
    Modules::newChallenge = false;
    EXPECT_FALSE(FetchMission());
    EXPECT_FALSE(FetchChallenge());
    EXPECT_TRUE(Modules::dataMissionsNew.empty());
    EXPECT_TRUE(Modules::dataChallengeNew.empty());

    Modules::newMissions = true;
    Modules::newChallenge = true;
    EXPECT_TRUE(FetchMission());
    EXPECT_TRUE(FetchChallenge());
}

// Replies the score server never sends for a task.
class OddTaskRepliesTest : public OnlineTest {
protected:
    OddTaskRepliesTest() {
        replies.server().Post("/GetMissions.php", [this](const httplib::Request&, httplib::Response& r) {
            // The handler runs on a server thread while the test changes the body, so both sides
            // take the lock.
            std::lock_guard lock(mutex_);
            r.set_content(body_, "text/plain");
        });
        replies.Start();
        Modules::SetServerBase(replies.Base(), "");
    }
    // The server must stop here: mutex_ and body_ are declared after it and so are destroyed
    // before it, and a late request would still use them.
    ~OddTaskRepliesTest() override {
        CloseHttp();
        replies.Stop();
    }

    void Answer(std::string body) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }

    ReplyServer replies;

private:
    std::mutex mutex_;
    std::string body_;
};

TEST_F(OddTaskRepliesTest, AReplyThatIsNotAMissionLeavesNoOffer) {
    // In turn: the word null, an empty body, five fields instead of six, a trailing line break,
    // and a letter outside ASCII.
    for (const char* reply :
         {"null", "", "M01;Coins;0;25;0", "M01;Coins;0;25;0;1000\n", "M01;Münzen;0;25;0;1000"}) {
        Answer(reply);
        Modules::dataMissionsNew = "M09;Boosters;8;4;3;1"; // the offer shown before stays as it was
        // Starts out filled, so the check below proves that the fetch itself clears it.
        std::optional<MissionRecord> offer = MissionRecord{};
        bool finished = false;
        Start([](std::optional<MissionRecord>& out, bool& done) -> engine::Routine {
            co_await MissionsFetch::FetchMissions(Modules::requestTime, Modules::maxTime, out);
            done = true;
        }(offer, finished));
        ASSERT_TRUE(RunUntil([&] { return finished; }));
        EXPECT_FALSE(offer) << '"' << reply << '"';
        EXPECT_EQ(Modules::dataMissionsNew, "M09;Boosters;8;4;3;1");
    }
}

} // namespace
