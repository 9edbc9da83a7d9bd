// Replies the score server never gives, from a small cpp-httplib server: odd list shapes, post replies
// that are almost "Done", and a server that answers long after the polling window.
#include "online/protocol/ScoreLists.h"
#include "online/protocol/ScorePost.h"
#include "online/protocol/TextReply.h"
#include "OnlineFixture.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// Every script answers with the body the test sets; a post can be held until the test lets it go.
class ReplyShapesTest : public OnlineTest {
protected:
    ReplyShapesTest() {
        // One handler serves all four scripts. It records the request before waiting, so Requests
        // can report an arrival while the reply is held, and it reads body_ after the wait, so the
        // body in force at the release is the one sent.
        auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            ++requests_;
            lastForm_ = request.body;
            changed_.wait(lock, [this] { return !holdReplies_; });
            response.set_content(body_, "text/plain");
        };
        for (const char* script :
             {"/PostScoreTL.php", "/GetScoreTL.php", "/GetScoreCountryTL.php", "/GetDataMultiplayerTL.php"})
            replies.server().Post(script, answer);
        replies.Start();
        // Base holds the real port only after Start has bound it, so the hub is pointed at the
        // server last.
        Modules::SetServerBase(replies.Base(), "");
    }
    // A held handler must be let go before Stop, which waits for it. The client closes in between,
    // so no kept-alive connection delays the stop.
    ~ReplyShapesTest() override {
        Release();
        CloseHttp();
        replies.Stop();
    }

    // Handlers read body_ on the server's threads, hence the lock.
    void Answer(std::string body) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }
    // Call this before the request is started; one that has already passed the wait is not held
    // back.
    void Hold() {
        std::lock_guard lock(mutex_);
        holdReplies_ = true;
    }
    // Lowers the flag under the mutex and then wakes every parked handler, so none can miss the
    // change.
    void Release() {
        {
            std::lock_guard lock(mutex_);
            holdReplies_ = false;
        }
        changed_.notify_all();
    }
    int Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // The latest request's body exactly as it travelled, still percent-encoded.
    std::string LastForm() {
        std::lock_guard lock(mutex_);
        return lastForm_;
    }

    ReplyServer replies;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string body_;
    std::string lastForm_;
    int requests_ = 0;
    bool holdReplies_ = false;
};

// The part of a row these tests compare: its name and its place in the reply.
struct Rank {
    int index;
    std::string name;
    bool operator==(const Rank&) const = default;
};

TEST_F(ReplyShapesTest, ListRepliesAreCutIntoRowsThatKeepTheirPlace) {
    struct Case {
        const char* what;
        std::string body;
        std::vector<Rank> rows;
    };
    // Skipped lines still use up an index. In the last case the first line has no score and the
    // second has a fraction, so Cy is the only row and keeps index 2. An empty line in the middle
    // counts as well, but the line feed at the end adds no row.
    const std::vector<Case> cases = {
        {"no rows", "null", {}},
        {"empty body", "", {}},
        {"ends with a line feed", "Ana;Null;50\nBo;http://x/b.png;40\n", {{0, "Ana"}, {1, "Bo"}}},
        {"empty middle line", "Ana;Null;50\n\nCy;Null;30", {{0, "Ana"}, {2, "Cy"}}},
        {"short and broken rows", "Ana;Null\nBo;Null;4.5\nCy;Null;30;extra", {{2, "Cy"}}},
    };
    for (const Case& c : cases) {
        Answer(c.body);
        for (ScoreList list : {ScoreList::world, ScoreList::country, ScoreList::multiplayer}) {
            // With one row in it beforehand, a fetch that left the list untouched would fail the
            // cases that expect none.
            std::vector<ListRow> rows{ListRow{}}; // replaced by the reply
            bool finished = false;
            // The lambda captures nothing: a routine's parameters live in its own frame, while
            // captures would go with the temporary lambda at the end of this statement. The
            // references stay good because the test waits for finished before these locals go.
            Start([](ScoreList which, std::vector<ListRow>& out, bool& done) -> engine::Routine {
                co_await FetchList(which, out);
                done = true;
            }(list, rows, finished));
            ASSERT_TRUE(RunUntil([&] { return finished; })) << c.what;
            std::vector<Rank> got;
            for (const auto& row : rows)
                got.push_back({row.index, row.name});
            EXPECT_EQ(got, c.rows) << c.what;
        }
    }
}

TEST_F(ReplyShapesTest, FormsCarryTheirFieldsInOrderReadWhenSent) {
    Answer("null");
    device.identifier = "dev-7";
    // A name with a blank and a two-byte letter, and a URL with reserved signs, show the encoding:
    // ê becomes %C3%AA, the blank %20, the colon %3A and the slash %2F.
    Modules::fbName = "Lê Dash";
    Modules::fbLinkAvatar = "http://pic/me.png";
    // Exactly half, so the form shows the rounding: 2.5 goes out as 2, the even neighbour.
    Modules::totalScore = 2.5f;
    Modules::winNow = 1;
    Modules::loseNow = 2;
    Modules::failNow = 3;
    StoreCountry("VN");
    ScorePost post;
    bool finished = false;
    Start([](ScorePost& p, bool& done) -> engine::Routine {
        co_await p.PostScore();
        done = true;
    }(post, finished));
    ASSERT_TRUE(RunUntil([&] { return finished; }));
    // The whole body is compared as one string, so a changed order of fields fails just as a wrong
    // value does.
    EXPECT_EQ(LastForm(),
              "table=useTolvane&idUser=dev-7&name=L%C3%AA%20Dash&avatar=http%3A%2F%2Fpic%2Fme.png&"
              "score=2&country=VN&win=1&lose=2&fail=3");

    struct Case {
        ScoreList list;
        const char* form;
    };
    // Only the country list adds a country field; the other two send the same form.
    const Case cases[] = {{ScoreList::world, "table=useTolvane&limit=30"},
                          {ScoreList::country, "table=useTolvane&limit=30&country=VN"},
                          {ScoreList::multiplayer, "table=useTolvane&limit=30"}};
    for (const Case& c : cases) {
        std::vector<ListRow> rows;
        // Still true from the routine before; left so, RunUntil would return at once and LastForm
        // would give the previous request.
        finished = false;
        Start([](ScoreList which, std::vector<ListRow>& out, bool& done) -> engine::Routine {
            co_await FetchList(which, out);
            done = true;
        }(c.list, rows, finished));
        ASSERT_TRUE(RunUntil([&] { return finished; }));
        EXPECT_EQ(LastForm(), c.form);
    }
}

TEST_F(ReplyShapesTest, OnlyExactlyDoneAcknowledgesAPost) {
    struct Case {
        const char* body;
        bool stored;
    };
    // The near misses differ by a blank, a line feed or the case of one letter: the reply is
    // neither trimmed nor folded before it is compared.
    const Case cases[] = {{"Done", true},  {"Done ", false}, {"Done\n", false},
                          {"done", false}, {"", false},      {"null", false}};
    for (const Case& c : cases) {
        Answer(c.body);
        Modules::winNow = 2;
        Modules::loseNow = 3;
        Modules::failNow = 1;
        ScorePost post;
        post.statusPost = true; // cleared when the post starts
        bool finished = false;
        Start([](ScorePost& p, bool& done) -> engine::Routine {
            co_await p.PostScore();
            done = true;
        }(post, finished));
        // No frame has run yet, so the flag was cleared within Start itself and not by the reply.
        EXPECT_FALSE(post.statusPost) << '"' << c.body << '"';
        ASSERT_TRUE(RunUntil([&] { return finished; }));
        EXPECT_EQ(post.statusPost, c.stored) << '"' << c.body << '"';
        // Used as a factor: after "Done" the wins must be 2 × 0 = 0, after any other reply 2 × 1 =
        // 2, as before the post.
        const int expectedLeft = c.stored ? 0 : 1;
        EXPECT_EQ(Modules::winNow, 2 * expectedLeft) << '"' << c.body << '"';
        EXPECT_EQ(Modules::loseNow, 3 * expectedLeft) << '"' << c.body << '"';
        EXPECT_EQ(Modules::failNow, 1 * expectedLeft) << '"' << c.body << '"';
    }
}

TEST_F(ReplyShapesTest, AResultCountedWhileThePostIsOnItsWayIsKeptForTheNext) {
    Answer("Done");
    // Must come before Start, or the reply could be read before the counters are raised.
    Hold();
    Modules::winNow = 2;
    ScorePost post;
    bool finished = false;
    Start([](ScorePost& p, bool& done) -> engine::Routine {
        co_await p.PostScore();
        done = true;
    }(post, finished));
    // The request has reached the server, so its form is fixed and cannot contain the results
    // added below.
    ASSERT_TRUE(RunUntil([&] { return Requests() == 1; }));
    Modules::winNow += 1; // a head-to-head win while the server has not answered yet
    Modules::loseNow += 1;
    Release();
    ASSERT_TRUE(RunUntil([&] { return finished; }));
    EXPECT_TRUE(post.statusPost);
    // 2 were sent and 3 stand on the counter when the answer comes, so 3 - 2 = 1 stays. Setting
    // the counter to zero would lose the new win.
    EXPECT_EQ(Modules::winNow, 1);
    EXPECT_EQ(Modules::loseNow, 1);
}

TEST_F(ReplyShapesTest, AnUnreachableServerIsAnEmptyReply) {
    // Overrides the base set by the fixture, whose own server then gets no request in this test.
    Modules::SetServerBase("http://127.0.0.1:1", ""); // nothing listens on port 1
    Modules::failNow = 5;
    ScorePost post;
    std::vector<ListRow> rows{ListRow{}};
    bool finished = false;
    Start([](ScorePost& p, std::vector<ListRow>& out, bool& done) -> engine::Routine {
        co_await p.PostScore();
        // Reached only because PostScore ends without an acknowledgement too. The unreachable list
        // then has to empty the row put in above.
        co_await FetchList(ScoreList::world, out);
        done = true;
    }(post, rows, finished));
    ASSERT_TRUE(RunUntil([&] { return finished; }));
    EXPECT_FALSE(post.statusPost);
    EXPECT_EQ(Modules::failNow, 5);
    EXPECT_TRUE(rows.empty());
}

// A server that answers only once the game's clock has passed 30 s. The frames are stepped with fixed
// frame times, so no real 30 s pass: the handler is woken by the test when the clock gets there.
class SlowServerTest : public OnlineTest {
protected:
    static constexpr double kAnswerAfter = 30.0;

    SlowServerTest() {
        replies.server().Post("/GetScoreTL.php",
                              [this](const httplib::Request&, httplib::Response& response) {
                                  // arrived_ is set before the wait, so the test can see that the
                                  // request is being held.
                                  std::unique_lock lock(mutex_);
                                  arrived_ = true;
                                  changed_.wait(lock, [this] { return clockPassed_; });
                                  response.set_content("Late;Null;30", "text/plain");
                              });
        replies.Start();
        Modules::SetServerBase(replies.Base(), "");
    }
    // Lets a parked handler go first, since Stop would wait for it for ever, then closes the
    // client and stops the server while the mutex still exists.
    ~SlowServerTest() override {
        LetAnswer();
        CloseHttp();
        replies.Stop();
    }

    void LetAnswer() {
        {
            std::lock_guard lock(mutex_);
            clockPassed_ = true;
        }
        changed_.notify_all();
    }
    bool Arrived() {
        std::lock_guard lock(mutex_);
        return arrived_;
    }

    ReplyServer replies;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool arrived_ = false;
    bool clockPassed_ = false;
};

TEST_F(SlowServerTest, PollingStopsAtTenSecondsAndTheLateReplyIsStillRead) {
    TextReply reply;
    Start(PostAndWait(Modules::linkGet, {{"table", "useTolvane"}, {"limit", "30"}}, reply));
    // Frames run much faster than real time. Without this wait the game clock could pass 30 s
    // before the request had even reached the server.
    ASSERT_TRUE(RunUntil([&] { return Arrived(); }));

    // Up to the 30 s mark: the polling window closes after a hundred looks, and the routine waits on.
    while (GameTime() < kAnswerAfter)
        runner.Frame();
    EXPECT_FALSE(reply.received);
    // A hundred looks in a window of about ten seconds is one roughly every 0.1 s.
    EXPECT_EQ(reply.polls, 100);
    EXPECT_NEAR(reply.pollingEndedAt, Modules::maxTime, 0.5);

    LetAnswer();
    ASSERT_TRUE(RunUntil([&] { return reply.received; }));
    EXPECT_EQ(reply.text, "Late;Null;30");
    // The late reply ends the wait without another look being counted.
    EXPECT_EQ(reply.polls, 100);
    EXPECT_GT(GameTime(), kAnswerAfter);
}

TEST_F(SlowServerTest, ARequestDoneEarlyStopsThePolling) {
    // Called before the request, so the handler finds the flag up and answers without waiting.
    LetAnswer();
    TextReply reply;
    Start(PostAndWait(Modules::linkGet, {{"table", "useTolvane"}}, reply));
    ASSERT_TRUE(RunUntil([&] { return reply.received; }));
    EXPECT_EQ(reply.text, "Late;Null;30");
    // Below the limit, so the reply ended the polling and not the end of the window.
    EXPECT_LT(reply.pollingEndedAt, Modules::maxTime);
    EXPECT_LT(reply.runTime, Modules::maxTime);
    const int polls = reply.polls;
    // At the usual pace another second would add about ten looks if the polling were still going.
    runner.Seconds(1.0);
    EXPECT_EQ(reply.polls, polls);
}

} // namespace
