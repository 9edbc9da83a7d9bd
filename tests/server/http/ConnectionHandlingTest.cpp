/*
 * Runs the HTTP score server in the test's own process and checks how it treats connections more
 * than what it answers. Raw clients send whole, partial or trickled requests, then look for a
 * reply or a close. Each test sets its own limits or timeouts, and the times and counts it expects
 * follow from them. One test slows the store down to catch posts half done, and the last reads the
 * server's log back from a temporary file. Where a test runs the server on a thread of its own, it
 * stops the server and joins that thread before the objects the server uses go away.
 */
#include "app/DescriptorLimit.h"
#include "FormText.h"
#include "InProcessServer.h"
#include "RawClient.h"
#include "storage/OpenStore.h"

#include <condition_variable>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

namespace tolvane::server::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kWorldBody = "table=useTolvane&limit=30";

std::chrono::milliseconds Since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// A fresh client's world list, timed from connect to the last byte of the reply.
std::chrono::milliseconds TimeFreshRequest(int port) {
    // The clock starts before the connect, so time spent waiting to be accepted counts too. The
    // duration is taken before the checks and returned even if the reply is missing; the failure
    // is recorded but the caller goes on.
    const auto start = Clock::now();
    RawClient fresh(port);
    EXPECT_TRUE(fresh.Connected());
    fresh.Send(FormPostRequest("/GetScoreTL.php", kWorldBody));
    const auto reply = fresh.ReadReply(5s);
    const auto took = Since(start);
    EXPECT_TRUE(reply && reply->status == 200) << "a fresh client got no list";
    return took;
}

// What the slow clients send all at once, then what they trickle a byte at a time.
struct SlowKind {
    const char* name;
    std::string atOnce;
    std::string trickled;
};

void PrintTo(const SlowKind& kind, std::ostream* out) {
    *out << kind.name;
}

class SlowClients : public ::testing::TestWithParam<SlowKind> {
protected:
    void SetUp() override {
        // Both ends of every connection live in this process: 2 200 clients, the server's 2 200 ends, the
        // store and the log, whatever soft limit (often 1 024) the machine starts with.
        if (RaiseDescriptorLimit(5000) < 5000)
            GTEST_SKIP() << "this machine allows fewer than 5 000 open descriptors";
    }
};

// 2 000 idle keep-alive connections and 200 clients trickling their request are all open, yet a fresh
// client is answered at once. The tricklers send a byte every 250 ms, well inside the 1 s timeout: a
// deadline that moved with each byte would never close them.
TEST_P(SlowClients, NeitherIdleNorSlowClientsDelayAFreshOne) {
    auto settings = InProcessServer::QuietSettings();
    // Both request timeouts are 1 s, so the same bounds fit either kind of slow client. The idle
    // limit of 30 s outlasts the trickling, and 5000 connections is above the 2200 held open, so
    // neither should close a connection here.
    settings.headerTimeout = 1s;
    settings.bodyTimeout = 1s;
    settings.idleTimeout = 30s;
    settings.maxConnections = 5000;
    InProcessServer server(settings);
    const auto world = FormPostRequest("/GetScoreTL.php", kWorldBody);

    std::vector<RawClient> idle;
    idle.reserve(2000);
    for (int i = 0; i < 2000; ++i) {
        idle.emplace_back(server.Port());
        ASSERT_TRUE(idle.back().Connected()) << i;
        ASSERT_TRUE(idle.back().Send(world));
    }
    for (auto& client : idle) {
        const auto reply = client.ReadReply(5s);
        ASSERT_TRUE(reply && reply->status == 200);
    }

    const SlowKind& kind = GetParam();
    std::vector<RawClient> slow;
    for (int i = 0; i < 200; ++i) {
        slow.emplace_back(server.Port());
        ASSERT_TRUE(slow.back().Connected());
        slow.back().Send(kind.atOnce);
    }
    // Started once the last slow client is connected, so the earlier ones have been open a little
    // longer than it shows. A close slightly under 1 s on this clock can therefore be right, and
    // the lower bound below is 700 ms.
    const auto slowStart = Clock::now();
    std::vector<std::optional<std::chrono::milliseconds>> closedAfter(slow.size());
    std::thread trickler([&] {
        for (std::size_t sent = 0; Since(slowStart) < 4s; ++sent) {
            bool anyOpen = false;
            for (std::size_t i = 0; i < slow.size(); ++i) {
                if (closedAfter[i]) continue;
                // A close is noticed only when a client's turn comes, so the time noted can be a
                // round, 250 ms and a little more, behind the real one. The byte index wraps
                // around when the trickled text runs out.
                if (slow[i].ClosedNow() ||
                    !slow[i].Send(kind.trickled.substr(sent % kind.trickled.size(), 1))) {
                    closedAfter[i] = Since(slowStart);
                } else {
                    anyOpen = true;
                }
            }
            if (!anyOpen) break;
            std::this_thread::sleep_for(250ms);
        }
    });

    // By now the trickling is under way and the slow clients are still well inside their 1 s
    // timeout. Three requests of under 50 ms each end by about 450 ms, so they are measured with
    // the slow connections still open.
    std::this_thread::sleep_for(300ms);
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(TimeFreshRequest(server.Port()).count(), 50);
    // Nothing between the thread's start and this join may return early, as an ASSERT would:
    // destroying a std::thread that was not joined ends the program.
    trickler.join();

    for (std::size_t i = 0; i < slow.size(); ++i) {
        ASSERT_TRUE(closedAfter[i]) << "slow client " << i << " was never closed";
        EXPECT_GE(closedAfter[i]->count(), 700) << "closed before its timeout";
        EXPECT_LE(closedAfter[i]->count(), 2500);
    }
    // The idle ones were left alone and are still served.
    for (std::size_t i = 0; i < idle.size(); i += 100) {
        ASSERT_TRUE(idle[i].Send(world));
        const auto reply = idle[i].ReadReply(2s);
        EXPECT_TRUE(reply && reply->status == 200) << i;
    }
}

const std::string kPostBody = EncodeForm(ScorePost("slow-device", "Slow", 10));

// Both kinds begin a valid request and leave it unfinished in a different place. Headers sends one
// letter and then trickles the rest of the request line, with no blank line to end the headers.
// Bodies sends complete headers at once, with a Content-Length taken from the text it then
// trickles, so only the body is late.
INSTANTIATE_TEST_SUITE_P(
    Trickling, SlowClients,
    ::testing::Values(SlowKind{"Headers", "P", "OST /GetScoreTL.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"},
                      SlowKind{"Bodies",
                               "POST /PostScoreTL.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                               "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                   std::to_string(kPostBody.size()) + "\r\n\r\n",
                               kPostBody}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Connections, OneOverTheLimitIsRefusedAtOnceAndAFreedSlotServesAgain) {
    auto settings = InProcessServer::QuietSettings();
    settings.maxConnections = 20;
    settings.idleTimeout = 30s;
    InProcessServer server(settings);
    const auto world = FormPostRequest("/GetScoreTL.php", kWorldBody);
    std::vector<RawClient> held;
    for (int i = 0; i < 20; ++i) {
        held.emplace_back(server.Port());
        ASSERT_TRUE(held.back().Send(world));
        const auto reply = held.back().ReadReply(2s);
        ASSERT_TRUE(reply && reply->status == 200) << i;
    }

    for (int attempt = 0; attempt < 3; ++attempt) {
        RawClient extra(server.Port());
        extra.Send(world);
        // A refusal has two valid forms. Closing a socket with unread input can reset the
        // connection and lose the 503 on its way, so a client without a reply must at least find
        // itself closed.
        if (const auto reply = extra.ReadReply(1s)) {
            EXPECT_EQ(reply->status, 503);
            EXPECT_EQ(reply->body, "Busy");
            EXPECT_TRUE(reply->Has("Connection: close"));
            EXPECT_TRUE(extra.ClosedWithin(1s));
        } else {
            EXPECT_TRUE(extra.ClosedNow()) << "neither refused nor closed: left hanging";
        }
    }

    held.front().Close();
    bool servedAgain = false;
    // The server learns of the close in its own time, so new clients keep trying for up to 2 s,
    // with a pause of 20 ms between them; one that comes too early is refused like the extras
    // above.
    for (const auto start = Clock::now(); !servedAgain && Since(start) < 2s;) {
        RawClient next(server.Port());
        next.Send(world);
        const auto reply = next.ReadReply(1s);
        servedAgain = reply && reply->status == 200;
        if (!servedAgain) std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(servedAgain) << "a closed connection's slot never came back";
}

TEST(Connections, KeptAliveConnectionsServeInTurnThenCloseWhenIdle) {
    auto settings = InProcessServer::QuietSettings();
    settings.idleTimeout = 400ms;
    InProcessServer server(settings);
    RawClient client(server.Port());
    ASSERT_TRUE(client.Send(FormPostRequest("/PostScoreTL.php", EncodeForm(ScorePost("a", "Ann", 5)))));
    auto reply = client.ReadReply(2s);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "Done");
    // Two requests in one write: both are answered, in order.
    ASSERT_TRUE(client.Send(FormPostRequest("/PostScoreTL.php", EncodeForm(ScorePost("b", "Bo", 9))) +
                            FormPostRequest("/GetScoreTL.php", kWorldBody)));
    reply = client.ReadReply(2s);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "Done");
    reply = client.ReadReply(2s);
    ASSERT_TRUE(reply);
    // The list already holds Bo, so the second request was handled after the first was stored.
    EXPECT_EQ(reply->body, "Bo;Null;9\nAnn;Null;5");

    EXPECT_FALSE(client.ClosedWithin(200ms)) << "closed before the idle timeout";
    EXPECT_TRUE(client.ClosedWithin(1500ms)) << "an idle connection is kept past its timeout";

    RawClient closing(server.Port());
    ASSERT_TRUE(closing.Send(FormPostRequest("/GetScoreTL.php", kWorldBody, false)));
    reply = closing.ReadReply(2s);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->Has("Connection: close"));
    EXPECT_TRUE(closing.ClosedWithin(500ms)) << "a client asking to close is closed";
}

// Posts take a while to store, so a stop finds them under way.
class SlowPostStore final : public ScoreStore {
public:
    // Keeps a reference, so the inner store must outlive this one; the overrides other than Post
    // pass straight through to it.
    SlowPostStore(ScoreStore& inner, std::chrono::milliseconds delay) : inner_(inner), delay_(delay) {}

    void Post(const PlayerPost& post) override {
        {
            // The lock covers the count alone. Holding it through the sleep would let posts in one
            // at a time, so 12 of them at 300 ms would take 3.6 s and never be under way together.
            std::lock_guard lock(mutex_);
            ++entered_;
        }
        entering_.notify_all();
        std::this_thread::sleep_for(delay_);
        inner_.Post(post);
    }
    std::vector<ListRow> TopByScore(int limit) override { return inner_.TopByScore(limit); }
    std::vector<ListRow> TopByCountry(const std::string& country, int limit) override {
        return inner_.TopByCountry(country, limit);
    }
    std::vector<ListRow> TopByWins(int limit) override { return inner_.TopByWins(limit); }
    void LoadPlayers(std::span<const PlayerPost> players) override { inner_.LoadPlayers(players); }
    std::vector<std::string> Tasks(TaskKind kind) override { return inner_.Tasks(kind); }
    void ReplaceTasks(TaskKind kind, std::span<const std::string> records) override {
        inner_.ReplaceTasks(kind, records);
    }
    bool SeedTasksIfEmpty(TaskKind kind, std::span<const std::string> records) override {
        return inner_.SeedTasksIfEmpty(kind, records);
    }

    // Waits for posts that have entered, not for ones that are stored, and gives false if the
    // count is not reached in time. The count never goes down, so a wake-up sent before the call
    // is not missed.
    bool WaitForPosts(int count, std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        return entering_.wait_for(lock, patience, [&] { return entered_ >= count; });
    }

private:
    ScoreStore& inner_;
    const std::chrono::milliseconds delay_;
    std::mutex mutex_;
    std::condition_variable entering_;
    int entered_ = 0;
};

TEST(Connections, StopAnswersThePostsUnderWayAndClosesTheIdle) {
    TempDir dir;
    const auto inner = OpenStore("sqlite:" + dir.File("scores.db"), 4);
    SlowPostStore store(*inner, 300ms);
    const ScoreService service(store, [] { return std::int64_t{1}; });
    RequestLog log(nullptr);
    auto settings = InProcessServer::QuietSettings();
    settings.threads = 16;
    settings.idleTimeout = 30s;
    ScoreHttpServer server(service, settings, log);
    const int port = server.Bind();
    std::thread runner([&] { server.Run(); });

    RawClient idle(port);
    ASSERT_TRUE(idle.Send(FormPostRequest("/GetScoreTL.php", kWorldBody)));
    ASSERT_TRUE(idle.ReadReply(2s));
    constexpr int kPosts = 12;
    std::vector<RawClient> posting;
    for (int i = 0; i < kPosts; ++i) {
        posting.emplace_back(port);
        posting.back().Send(
            FormPostRequest("/PostScoreTL.php", EncodeForm(ScorePost("stop-" + std::to_string(i), "P", i))));
    }
    ASSERT_TRUE(store.WaitForPosts(kPosts, 5s));

    const auto stopAt = Clock::now();
    server.Stop();
    for (auto& client : posting) {
        const auto reply = client.ReadReply(3s);
        ASSERT_TRUE(reply) << "a post under way lost its reply";
        EXPECT_EQ(reply->body, "Done");
        EXPECT_TRUE(reply->Has("Connection: close"));
        EXPECT_TRUE(client.ClosedWithin(1s));
    }
    EXPECT_TRUE(idle.ClosedWithin(1s)) << "a stop waits for idle connections";
    runner.join();
    // The posts need about 300 ms and the idle timeout is 30 s, so a stop that waited for the idle
    // client would far exceed this bound.
    EXPECT_LT(Since(stopAt).count(), 2000);
    EXPECT_EQ(inner->TopByScore(100).size(), static_cast<std::size_t>(kPosts));

    RawClient late(port);
    EXPECT_TRUE(!late.Connected() || late.ClosedWithin(500ms)) << "a stopped server still accepts";
}

// Everything a log wrote to its file, once the log is gone.
std::string ReadAll(std::FILE* file) {
    // Writing left the position at the end, and a C stream needs a reposition between writing and
    // reading; rewind does both jobs.
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    return text;
}

// Slow, idle and surplus clients are counted per reason, and the log gets one line per reason and
// report, not one per client: a slow-client attack cannot flood it.
TEST(Connections, ClosedAndRefusedConnectionsAreLoggedAsCountsPerReason) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        // The log and the server live in this inner block so that both are gone, with their lines
        // written, before the file is read.
        TempDir dir;
        const auto store = OpenStore("sqlite:" + dir.File("scores.db"), 4);
        const ScoreService service(*store, [] { return std::int64_t{1}; });
        RequestLog log(file);
        auto settings = InProcessServer::QuietSettings();
        settings.headerTimeout = 300ms;
        settings.bodyTimeout = 300ms;
        settings.idleTimeout = 300ms;
        settings.closeReportEvery = 400ms;
        // 30 + 3 + 4 clients fill the limit exactly, so the five that follow are over it. They
        // must arrive before the first 300 ms timeout frees a slot.
        settings.maxConnections = 37;
        ScoreHttpServer server(service, settings, log);
        const int port = server.Bind();
        std::thread runner([&] { server.Run(); });

        std::vector<RawClient> clients;
        for (int i = 0; i < 30; ++i) {
            clients.emplace_back(port);
            clients.back().Send("POST /GetScoreTL.php HTTP/1.1\r\nHo");
        }
        for (int i = 0; i < 3; ++i) {
            clients.emplace_back(port);
            const auto request = FormPostRequest("/GetScoreTL.php", kWorldBody);
            // Five bytes short of the full request, so the headers are in time and the body is
            // not.
            clients.back().Send(request.substr(0, request.size() - 5));
        }
        for (int i = 0; i < 4; ++i) {
            clients.emplace_back(port);
            clients.back().Send(FormPostRequest("/GetScoreTL.php", kWorldBody));
            ASSERT_TRUE(clients.back().ReadReply(2s));
        }
        for (int i = 0; i < 5; ++i) {
            RawClient extra(port);
            EXPECT_TRUE(extra.ClosedWithin(1s)) << "over the limit yet kept open";
        }
        // Waits for the timeouts to close them, so that none is closed by the stop instead and
        // missing from the counts.
        for (auto& client : clients)
            EXPECT_TRUE(client.ClosedWithin(2s));
        std::this_thread::sleep_for(500ms); // a report or two after the last close
        server.Stop();
        runner.join();
    }
    const auto text = ReadAll(file);
    std::fclose(file);

    // Each reason's line, the count first; "1 connection ... its", else "connections ... their".
    const std::string stamp = R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ )";
    const std::string during = R"( in the last [0-9.]+ s)";
    const std::vector<std::pair<std::string, std::regex>> reasons = {
        {"headers",
         std::regex(stamp +
                    R"(closed (\d+) connections? that did not send (?:its|their) headers within 0\.3 s)" +
                    during)},
        {"bodies",
         std::regex(stamp +
                    R"(closed (\d+) connections? that did not send (?:its body|their bodies) within 0\.3 s)" +
                    during)},
        {"idle", std::regex(stamp + R"(closed (\d+) connections? left idle for 0\.3 s)" + during)},
        {"refused", std::regex(stamp + R"(refused (\d+) connections? over the limit of 37 open)" + during)},
    };
    // Matches a count of exactly 1 with the noun in the singular and no "their" later on. "11
    // connections" fails, as the 1 must stand between spaces.
    const std::regex singular(R"(Z \w+ 1 connection (?:[^s]|$)(?!.*their))");
    std::map<std::string, int> counted;
    std::map<std::string, int> lines;
    std::istringstream in(text);
    for (std::string got; std::getline(in, got);) {
        if (got.find(" POST /GetScoreTL.php 200 ") != std::string::npos) continue; // the idle ones' requests
        bool known = false;
        for (const auto& [reason, pattern] : reasons) {
            std::smatch match;
            if (!std::regex_match(got, match, pattern)) continue;
            known = true;
            const int count = std::stoi(match[1]);
            EXPECT_EQ(std::regex_search(got, singular), count == 1) << got;
            // The counts are summed over the lines of a reason: 30 may come as 18 and 12 in two
            // reports, and the sum must still be exact.
            counted[reason] += count;
            ++lines[reason];
        }
        EXPECT_TRUE(known) << got;
    }
    const std::map<std::string, int> expected = {{"headers", 30}, {"bodies", 3}, {"idle", 4}, {"refused", 5}};
    EXPECT_EQ(counted, expected) << text;
    // A batch closed together may straddle two reports, never more.
    for (const auto& [reason, count] : lines)
        EXPECT_LE(count, 2) << reason << " was written line by line:\n" << text;
}

} // namespace
} // namespace tolvane::server::testing
