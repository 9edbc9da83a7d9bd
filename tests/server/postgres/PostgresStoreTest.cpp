#include "InProcessServer.h"
#include "storage/StorageError.h"
#include "storage/postgres/PgHandle.h"
#include "StoreContract.h"
#include "TempPostgres.h"

#include <chrono>
#include <future>

namespace tolvane::server::testing {
namespace {

struct PostgresBackend {
    static std::string FreshLocation() { return TempPostgres::Shared().FreshDatabase(); }
};

// The scripts end to end over PostgreSQL, once; the rest of the HTTP tests run on SQLite.
TEST(PostgresScripts, PostThenFetchOverHttp) {
    InProcessServer server(InProcessServer::QuietSettings(), TempPostgres::Shared().FreshDatabase());
    EXPECT_EQ(server.Post("/PostScoreTL.php", ScorePost("dev", "Ann; the best", 300, "VN", 1)).body, "Done");
    EXPECT_EQ(server.Post("/PostScoreTL.php", ScorePost("dev", "Ann", 200, "VN", 1)).body, "Done");
    EXPECT_EQ(server.World(), "Ann;Null;300");
    EXPECT_EQ(
        server.Post("/GetScoreCountryTL.php", FormPairs{{"table", "useTolvane"}, {"country", "VN"}}).body,
        "Ann;Null;300");
    EXPECT_EQ(server.Post("/GetDataMultiplayerTL.php", FormPairs{{"table", "useTolvane"}}).body,
              "Ann;Null;2");
    const auto mission = server.Post("/GetMissions.php", FormPairs{{"table", "MissionsiVeer"}}).body;
    EXPECT_EQ(std::count(mission.begin(), mission.end(), ';'), 5) << mission;
}

TEST(PostgresStore, AnUnreachableServerIsAStorageError) {
    EXPECT_THROW(OpenStore("postgresql:///none?host=/nonexistent-folder&port=1", 1), StorageError);
}

// A server starting beside running ones finds the schema in place and takes no lock on the players:
// creating an index that exists, or adding a column that exists, would still wait for every write under
// way, hold up the writes behind it, and cancel a vacuum of the table.
TEST(PostgresStore, AServerStartingOnAnExistingSchemaWaitsForNoWriteUnderWay) {
    const auto db = TempPostgres::Shared().FreshDatabase();
    OpenStore(db, 1)->Post(Player("p1", "P1", 10));
    PgConnection writing(db);
    writing.Execute("BEGIN");
    writing.Execute("LOCK TABLE players IN ROW EXCLUSIVE MODE"); // what every post's transaction holds
    auto opening = std::async(std::launch::async, [&] { return OpenStore(db, 1); });
    const bool opened = opening.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    writing.Execute("COMMIT");
    EXPECT_TRUE(opened) << "the new store waited for the write under way";
    EXPECT_EQ(opening.get()->TopByScore(1), (std::vector<ListRow>{{"P1", "Null", 10}}));
}

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Postgres, StoreContract, ::testing::Types<PostgresBackend>);

} // namespace tolvane::server::testing
