/*
 * Follows posted scores from /PostScoreTL.php into the store and back out through the world,
 * country and multiplayer lists. Rows come as name;avatar;number, best first, joined by newlines,
 * and a list without rows is the word "null". A second post for the same idUser updates that
 * player instead of adding one. The remaining tests pin down the outer rules: how limits are
 * bounded, which paths exist with and without a prefix, and which table name a script accepts.
 */
#include "InProcessServer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tolvane::server::testing {
namespace {

const FormPairs kWorld = {{"table", "useTolvane"}, {"limit", "30"}};
const FormPairs kMultiplayer = {{"table", "useTolvane"}, {"limit", "30"}};

FormPairs CountryList(const std::string& country) {
    return {{"table", "useTolvane"}, {"limit", "30"}, {"country", country}};
}

TEST(ScoreScripts, PostThenFetchEveryList) {
    InProcessServer server;
    const auto stored = server.Post(
        "/PostScoreTL.php", ScorePost("dev-ann", "Ann", 1500, "VN", 2, 1, 0, "https://pics.example/ann.png"));
    EXPECT_EQ(stored.status, 200);
    EXPECT_EQ(stored.body, "Done");
    EXPECT_EQ(server.Post("/PostScoreTL.php", ScorePost("dev-bo", "Bo", 2500, "US")).body, "Done");

    EXPECT_EQ(server.World(), "Bo;Null;2500\nAnn;https://pics.example/ann.png;1500");
    EXPECT_EQ(server.Post("/GetScoreCountryTL.php", CountryList("VN")).body,
              "Ann;https://pics.example/ann.png;1500");
    EXPECT_EQ(server.Post("/GetDataMultiplayerTL.php", kMultiplayer).body,
              "Ann;https://pics.example/ann.png;2")
        << "the multiplayer row carries the wins";
}

TEST(ScoreScripts, ListsWithoutRowsSayNull) {
    InProcessServer server;
    EXPECT_EQ(server.Post("/GetScoreTL.php", kWorld).body, "null");
    EXPECT_EQ(server.Post("/GetScoreCountryTL.php", CountryList("Null")).body, "null");
    EXPECT_EQ(server.Post("/GetDataMultiplayerTL.php", kMultiplayer).body, "null");
    // A player without wins has a score but no multiplayer row, so that list stays "null".
    server.Post("/PostScoreTL.php", ScorePost("dev", "NoWins", 10, "US"));
    EXPECT_EQ(server.Post("/GetDataMultiplayerTL.php", kMultiplayer).body, "null");
    EXPECT_EQ(server.Post("/GetScoreCountryTL.php", CountryList("FR")).body, "null");
}

TEST(ScoreScripts, ALowerPostKeepsTheBestScoreButTakesTheNewNameAndAddsCounters) {
    InProcessServer server;
    server.Post("/PostScoreTL.php", ScorePost("dev", "Old", 900, "US", 1));
    server.Post("/PostScoreTL.php", ScorePost("dev", "New", 100, "US", 2));
    // The score is the larger of 900 and 100, while the wins are added: 1 + 2 = 3 in the next
    // check.
    EXPECT_EQ(server.World(), "New;Null;900");
    EXPECT_EQ(server.Post("/GetDataMultiplayerTL.php", kMultiplayer).body, "New;Null;3");
}

TEST(ScoreScripts, RowsComeBestFirstAndLimitsAreBounded) {
    InProcessServer server;
    std::vector<PlayerPost> players;
    for (int i = 0; i < 150; ++i) {
        PlayerPost player;
        player.idUser = fmt::format("p{}", i);
        player.name = fmt::format("P{}", i);
        player.avatar = "Null";
        player.country = "US";
        player.score = i * 10;
        players.push_back(player);
    }
    // Loading into the store directly spares 150 posts. Scores run from 0 for P0 to 1490 for P149,
    // which puts P149 first.
    server.Store().LoadPlayers(players);
    const auto rows = [&](const std::string& limit) {
        const auto body =
            server.Post("/GetScoreTL.php", FormPairs{{"table", "useTolvane"}, {"limit", limit}}).body;
        // There is no newline after the last row, so 29 newlines mean 30 rows.
        return std::count(body.begin(), body.end(), '\n') + 1;
    };
    EXPECT_EQ(rows("30"), 30);
    EXPECT_EQ(rows("1000"), 100);
    EXPECT_EQ(rows("0"), 1);
    EXPECT_TRUE(server.Post("/GetScoreTL.php", FormPairs{{"table", "useTolvane"}})
                    .body.starts_with("P149;Null;1490\n"))
        << "no limit reads as the game's 30";
    EXPECT_EQ(server.World(2), "P149;Null;1490\nP148;Null;1480");
    // A limit that is not a number is refused, unlike a missing one, which falls back to 30.
    EXPECT_EQ(server.Post("/GetScoreTL.php", FormPairs{{"table", "useTolvane"}, {"limit", "ten"}}).status,
              400);
}

TEST(ScoreScripts, APrefixMovesEveryScript) {
    auto settings = InProcessServer::QuietSettings();
    settings.prefix = "/games/tolvane";
    InProcessServer server(settings);
    EXPECT_EQ(server.Post("/games/tolvane/PostScoreTL.php", ScorePost("dev", "Ann", 5)).body, "Done");
    EXPECT_EQ(server.Post("/games/tolvane/GetScoreTL.php", kWorld).body, "Ann;Null;5");
    EXPECT_EQ(server.Post("/GetScoreTL.php", kWorld).status, 404);
    // Taking off the prefix alone would leave "GetScoreTL.php"; the slash after the prefix is part
    // of the match.
    EXPECT_EQ(server.Post("/games/tolvaneGetScoreTL.php", kWorld).status, 404);
}

TEST(ScoreScripts, AnythingButTheSixScriptsIsNotFound) {
    InProcessServer server;
    // The form is a valid one for the world list, so the path alone decides. A suffix, a trailing
    // slash, another letter case and a ".." are each enough to miss.
    for (const char* path : {"/", "/Other.php", "/PostScoreTL.phpx", "/GetScoreTL", "/x/GetScoreTL.php",
                             "/GetScoreTL.php/", "/../GetScoreTL.php", "/getscoretl.php"}) {
        EXPECT_EQ(server.Post(path, kWorld).status, 404) << path;
    }
    EXPECT_EQ(server.Get("/GetScoreTL.php?table=useTolvane&limit=30").status, 404)
        << "the scripts take POSTs";
    EXPECT_EQ(server.Post("/GetScoreTL.php", kWorld).status, 200);
}

TEST(ScoreScripts, EachScriptTakesOnlyItsOwnTable) {
    InProcessServer server;
    const std::pair<const char*, const char*> wrong[] = {
        {"/PostScoreTL.php", "MissionsiVeer"},
        {"/GetScoreTL.php", "ChallengeiVeer"},
        {"/GetScoreCountryTL.php", "players"},
        {"/GetDataMultiplayerTL.php", ""},
        {"/GetMissions.php", "useTolvane"},
        {"/GetChallenge.php", "MissionsiVeer"},
        {"/GetScoreTL.php", "useTolvane; DROP TABLE players"},
        {"/GetScoreTL.php", "useTolvane' OR '1'='1"},
        {"/GetMissions.php", "tasks"},
    };
    server.Post("/PostScoreTL.php", ScorePost("dev", "Kept", 7));
    for (const auto& [path, table] : wrong) {
        // A full score post plus a limit gives the scripts the fields they read, which leaves the
        // wrong table as the reason for the 400.
        auto form = With(ScorePost("other", "Intruder", 99), "table", table);
        form.push_back({"limit", "30"});
        const auto answer = server.Post(path, form);
        EXPECT_EQ(answer.status, 400) << path << " table=" << table;
        EXPECT_NE(answer.body, "Done");
    }
    // An accepted Intruder with 99 would come before Kept with 7.
    EXPECT_EQ(server.World(), "Kept;Null;7");
    EXPECT_EQ(server.Post("/GetScoreTL.php", FormPairs{{"limit", "30"}}).status, 400) << "no table at all";
}

} // namespace
} // namespace tolvane::server::testing
