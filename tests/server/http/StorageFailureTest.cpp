/*
 * Runs a real HTTP server over a store that throws on each call, and checks through a local client
 * that six scripts answer 503 with the body "Error", twice over. The order matters: Bind yields
 * the port before the client is made, Run occupies its own thread, and the error log is read only
 * after Stop and join.
 */
#include "FormText.h"
#include "http/RequestLog.h"
#include "http/ScoreHttpServer.h"
#include "protocol/ScoreService.h"
#include "storage/StorageError.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

namespace tolvane::server::testing {
namespace {

// A database that has gone away: every call fails.
class FailingStore final : public ScoreStore {
public:
    void Post(const PlayerPost&) override { Fail(); }
    std::vector<ListRow> TopByScore(int) override { Fail(); }
    std::vector<ListRow> TopByCountry(const std::string&, int) override { Fail(); }
    std::vector<ListRow> TopByWins(int) override { Fail(); }
    void LoadPlayers(std::span<const PlayerPost>) override { Fail(); }
    std::vector<std::string> Tasks(TaskKind) override { Fail(); }
    void ReplaceTasks(TaskKind, std::span<const std::string>) override { Fail(); }
    bool SeedTasksIfEmpty(TaskKind, std::span<const std::string>) override { Fail(); }

private:
    // Being [[noreturn]], it lets the overrides that promise a value go without a return
    // statement.
    [[noreturn]] static void Fail() { throw StorageError("database is away"); }
};

TEST(StorageFailure, EveryScriptAnswersAnErrorAndTheServerGoesOn) {
    FailingStore store;
    const ScoreService service(store, [] { return std::int64_t{1}; });
    std::FILE* errors = std::tmpfile();
    RequestLog log(nullptr, errors);
    HttpSettings settings;
    // Port 0 lets the system pick a free one, which Bind returns, so the test cannot collide with
    // another server.
    settings.port = 0;
    settings.threads = 2;
    ScoreHttpServer server(service, settings, log);
    const int port = server.Bind();
    std::thread runner([&] { server.Run(); });

    httplib::Client client("127.0.0.1", port);
    const std::pair<const char*, FormPairs> requests[] = {
        {"/PostScoreTL.php", ScorePost("dev", "Ann", 10)},
        {"/GetScoreTL.php", {{"table", "useTolvane"}}},
        {"/GetScoreCountryTL.php", {{"table", "useTolvane"}, {"country", "US"}}},
        {"/GetDataMultiplayerTL.php", {{"table", "useTolvane"}}},
        {"/GetMissions.php", {{"table", "MissionsiVeer"}}},
        {"/GetChallenge.php", {{"table", "ChallengeiVeer"}}},
    };
    // Every request after the first meets a server that has already had a storage failure.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [path, form] : requests) {
            const auto result = client.Post(path, EncodeForm(form), "application/x-www-form-urlencoded");
            ASSERT_TRUE(result) << path;
            EXPECT_EQ(result->status, 503) << path;
            EXPECT_EQ(result->body, "Error") << "neither \"Done\" nor a list: " << path;
        }
    }
    server.Stop();
    runner.join();

    // The log was written through this same stream, which has to be repositioned before it can be
    // read. Only the first line is compared: "error: " and the exception's text.
    std::rewind(errors);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, errors), nullptr);
    EXPECT_STREQ(line, "error: database is away\n");
    std::fclose(errors);
}

} // namespace
} // namespace tolvane::server::testing
