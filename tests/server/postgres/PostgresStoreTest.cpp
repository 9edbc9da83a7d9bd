#include "InProcessServer.h"
#include "storage/StorageError.h"
#include "StoreContract.h"
#include "TempPostgres.h"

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

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Postgres, StoreContract, ::testing::Types<PostgresBackend>);

} // namespace tolvane::server::testing
