// The score post and the three lists against the real score server, in this process on loopback.
#include "FormText.h"
#include "InProcessServer.h"
#include "online/protocol/ScoreForms.h"
#include "online/protocol/ScoreLists.h"
#include "online/protocol/ScorePost.h"
#include "OnlineFixture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace {

using tolvane::server::testing::InProcessServer;

// Runs the game's own post and list code against the server in this process. The server member is
// built before the constructor body asks for its port. It also goes before the base fixture's
// client does, so the destructor closes the client while the server still runs.
class ScoreServerTest : public OnlineTest {
protected:
    ScoreServerTest() { Modules::SetServerBase("http://127.0.0.1:" + std::to_string(server.Port()), ""); }
    ~ScoreServerTest() override { CloseHttp(); }

    // Posts the hub's best score as the game does and waits for the answer.
    void PostOnce(ScorePost& post) {
        // finished only says that PostScore has ended, not that the score was stored; callers look
        // at statusPost for that.
        bool finished = false;
        // Everything is passed as a parameter, which the routine keeps in its frame; captures
        // would be gone with the temporary lambda.
        Start([](ScorePost& p, bool& done) -> engine::Routine {
            co_await p.PostScore();
            done = true;
        }(post, finished));
        ASSERT_TRUE(RunUntil([&] { return finished; }));
    }

    std::vector<ListRow> Fetch(ScoreList list) {
        std::vector<ListRow> rows;
        bool finished = false;
        Start([](ScoreList which, std::vector<ListRow>& out, bool& done) -> engine::Routine {
            co_await FetchList(which, out);
            done = true;
        }(list, rows, finished));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return the rows.
        EXPECT_TRUE(RunUntil([&] { return finished; }));
        return rows;
    }

    // Another player's best, stored straight through the server.
    void OtherPlayer(const std::string& id, const std::string& name, long long score,
                     const std::string& country, int win = 0) {
        // Checking the answer here makes a refused player show up at once and not as a missing row
        // later.
        ASSERT_EQ(
            server
                .Post("/PostScoreTL.php", tolvane::server::testing::ScorePost(id, name, score, country, win))
                .body,
            "Done");
    }

    InProcessServer server;
};

// Keeps the order of the rows, so comparing names also checks the ranking.
std::vector<std::string> Names(const std::vector<ListRow>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row.name);
    return names;
}

TEST_F(ScoreServerTest, APostIsStoredAndShowsInTheWorldCountryAndMultiplayerLists) {
    // The players are chosen to tell the lists apart. Ana leads the world list with 5000, but is
    // from another country and has one win against our three, so she comes second among the
    // multiplayers. Minh shares our country but has no win and must be missing there.
    OtherPlayer("other-1", "Ana", 5000, "BR", 1);
    OtherPlayer("other-2", "Minh", 900, "VN");
    device.identifier = "dev-me";
    Modules::fbName = "Lê Dash";
    Modules::fbLinkAvatar = "";
    Modules::totalScore = 1234.4f;
    Modules::winNow = 3;
    Modules::loseNow = 1;
    Modules::failNow = 2;
    StoreCountry("VN");

    ScorePost post;
    PostOnce(post);
    EXPECT_EQ(post.reply.text, "Done");
    EXPECT_TRUE(post.statusPost);
    // The server has taken these results, so they are cleared and the next post does not report
    // them twice.
    EXPECT_EQ(Modules::winNow, 0);
    EXPECT_EQ(Modules::loseNow, 0);
    EXPECT_EQ(Modules::failNow, 0);

    const auto world = Fetch(ScoreList::world);
    ASSERT_EQ(Names(world), (std::vector<std::string>{"Ana", "Lê Dash", "Minh"}));
    EXPECT_EQ(world[1].index, 1);
    EXPECT_EQ(world[1].avatar, "Null"); // an empty picture URL is sent as "Null"
    EXPECT_EQ(world[1].scoreText, "1234");
    EXPECT_EQ(world[1].score, 1234);

    EXPECT_EQ(Names(Fetch(ScoreList::country)), (std::vector<std::string>{"Lê Dash", "Minh"}));

    // Only players with head-to-head wins; ours reported three.
    EXPECT_EQ(Names(Fetch(ScoreList::multiplayer)), (std::vector<std::string>{"Lê Dash", "Ana"}));
}

TEST_F(ScoreServerTest, WithoutAStoredCountryThePostAndTheCountryListSayNull) {
    OtherPlayer("other-1", "Ana", 5000, "BR");
    // To the server "Null" is a country like any other: this player and ours, posted without a
    // stored country, share one list, and Ana from BR stays out.
    OtherPlayer("other-2", "Nobody", 10, "Null");
    Modules::fbName = "Me";
    Modules::totalScore = 77.0f;
    EXPECT_EQ(ScoreForms::StoredCountry(), "Null");

    ScorePost post;
    PostOnce(post);
    ASSERT_TRUE(post.statusPost);

    const auto rows = Fetch(ScoreList::country);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"Me", "Nobody"}));
}

TEST_F(ScoreServerTest, BestScoresAreRoundedHalfToEvenWhenPosted) {
    struct Case {
        const char* id;
        float best;
        const char* sent;
    };
    // Both halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. Rounding halves up would send 3
    // for the first, cutting off the fraction 3 for the second.
    const Case cases[] = {{"half-down", 2.5f, "2"}, {"half-up", 3.5f, "4"}, {"near", 7.6f, "8"}};
    for (const Case& c : cases) {
        // Each case posts as its own device, so the server keeps three rows and not one player's
        // best.
        device.identifier = c.id;
        Modules::fbName = c.id;
        Modules::totalScore = c.best;
        ScorePost post;
        PostOnce(post);
        ASSERT_TRUE(post.statusPost) << c.id;
    }
    const auto rows = Fetch(ScoreList::world);
    ASSERT_EQ(rows.size(), 3u);
    for (const Case& c : cases) {
        // Rows come ranked by score, not in the order of the cases, so each is looked up by name.
        // Without the flag a missing row would pass unnoticed.
        bool found = false;
        for (const auto& row : rows)
            if (row.name == c.id) {
                found = true;
                EXPECT_EQ(row.scoreText, c.sent) << c.id;
            }
        EXPECT_TRUE(found) << c.id;
    }
}

TEST_F(ScoreServerTest, ADeviceWithoutIdentifierSendsNothingAndItsFollowUpsRunAtOnce) {
    OtherPlayer("other-1", "Ana", 5000, "Null");
    device.identifier = "Null";
    Modules::totalScore = 999.0f;
    Modules::winNow = 4;

    ScorePost post;
    const auto startFrame = world.clock().frameCount();
    // Empty until the routine gets past WaitPosted, so never getting there cannot be mistaken for
    // frame 0.
    std::optional<std::uint64_t> listAskedAtFrame;
    std::vector<ListRow> rows;
    bool finished = false;
    // A routine runs inside Start until its first real wait. With nothing to post, neither
    // PostScore nor WaitPosted waits, so askedAt is already set when Start returns.
    Start([](ScorePost& p, engine::World& w, std::optional<std::uint64_t>& askedAt, std::vector<ListRow>& out,
             bool& done) -> engine::Routine {
        co_await p.PostScore();
        co_await p.WaitPosted();
        askedAt = w.clock().frameCount();
        co_await FetchList(ScoreList::country, out);
        done = true;
    }(post, world, listAskedAtFrame, rows, finished));

    // Nothing waited: the flag is up and the list is asked for before a single frame has run.
    EXPECT_TRUE(post.statusPost);
    ASSERT_TRUE(listAskedAtFrame.has_value());
    EXPECT_EQ(*listAskedAtFrame, startFrame);
    // No request went out, so there was no reply to look for.
    EXPECT_EQ(post.reply.polls, 0);
    ASSERT_TRUE(RunUntil([&] { return finished; }));
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"Ana"}));
    EXPECT_EQ(Modules::winNow, 4); // nothing was reported
    // Read from the server itself: our 999 never reached it.
    EXPECT_EQ(server.World(), "Ana;Null;5000");
}

TEST_F(ScoreServerTest, TheFollowUpWaitsForTheAcknowledgement) {
    ScorePost post;
    bool followed = false;
    Start([](ScorePost& p, bool& after) -> engine::Routine {
        co_await p.PostScore();
        co_await p.WaitPosted();
        after = true;
    }(post, followed));
    // No frame has run since the start, so the reply cannot have been read yet and WaitPosted has
    // to hold the routine back.
    EXPECT_FALSE(post.statusPost);
    EXPECT_FALSE(followed);
    ASSERT_TRUE(RunUntil([&] { return followed; }));
    EXPECT_TRUE(post.statusPost);
}

TEST_F(ScoreServerTest, APostTheServerRefusesCountsAsNotStoredAndKeepsTheCounters) {
    Modules::fbName = "Me";
    Modules::totalScore = 3.0e9f; // beyond what the server takes
    Modules::loseNow = 2;
    ScorePost post;
    // A refused post ends as well, so PostOnce returns; only the flag tells it from a stored one.
    PostOnce(post);
    EXPECT_FALSE(post.statusPost);
    EXPECT_EQ(post.reply.text, ""); // a refusal is an HTTP error: an empty reply
    EXPECT_EQ(Modules::loseNow, 2);
    // Nothing of the refused score was kept on the server.
    EXPECT_TRUE(Fetch(ScoreList::world).empty());
}

// The reply for a list without players must not be turned into a row of its own, whichever script
// sent it.
TEST_F(ScoreServerTest, AnEmptyServerListsNoRows) {
    for (ScoreList list : {ScoreList::world, ScoreList::country, ScoreList::multiplayer})
        EXPECT_TRUE(Fetch(list).empty());
}

} // namespace
