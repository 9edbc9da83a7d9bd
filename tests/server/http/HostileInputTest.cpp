/*
 * Sends the server input that a game client would not: SQL in each field of a score post, broken
 * encodings, malformed or oversized bodies, and a flood of requests from one address. A test
 * starts its own in-process server, posts the input, checks status and body, and where storage
 * matters reads a list afterwards. Refused posts leave no row behind. Names that can be kept are
 * cleaned first, since lists use ';' between fields and a newline between rows.
 */
#include "InProcessServer.h"
#include "protocol/TextCleaning.h"

#include <gtest/gtest.h>
#include <thread>

namespace tolvane::server::testing {
namespace {

// Every row of a list has exactly three fields, and its text is well-formed.
void ExpectWellFormedList(const std::string& body) {
    EXPECT_TRUE(IsValidUtf8(body));
    if (body == "null") return;
    std::size_t start = 0;
    // With <= a newline at the end of the body is caught too: for "a;b;c\n" the second pass starts
    // at 6, sees an empty row and finds 0 separators instead of 2. After a last row without a
    // newline, start becomes size + 1 and the loop ends.
    while (start <= body.size()) {
        const auto end = std::min(body.find('\n', start), body.size());
        const auto row = body.substr(start, end - start);
        EXPECT_EQ(std::count(row.begin(), row.end(), ';'), 2) << row;
        EXPECT_EQ(row.find('\r'), std::string::npos) << row;
        start = end + 1;
    }
}

TEST(HostileInput, SqlInEveryFieldIsRefusedOrStoredAsText) {
    InProcessServer server;
    server.Post("/PostScoreTL.php", ScorePost("honest", "Honest", 10));
    const std::string payloads[] = {"x'); DROP TABLE players; --", "1 OR 1=1",
                                    "' UNION SELECT * FROM tasks --", "\"; DELETE FROM players; --"};
    const auto base = ScorePost("attacker", "Attacker", 5);
    int stored = 0;
    int attacker = 0;
    for (const auto& [field, value] : base) {
        for (const auto& payload : payloads) {
            // A fresh idUser for each attempt keeps stored payloads as separate players instead of
            // updates of one. The outer With is applied second, so when the field under test is
            // idUser the payload replaces that id.
            const auto form =
                With(With(base, "idUser", "attacker" + std::to_string(attacker++)), field, payload);
            const auto answer = server.Post("/PostScoreTL.php", form);
            ASSERT_NE(answer.status, 0) << "the server stopped answering";
            if (answer.body == "Done") ++stored;
            // Only text fields may take it; numbers, the table and the country never do.
            if (field != "idUser" && field != "name" && field != "avatar") {
                EXPECT_EQ(answer.status, 400) << field;
            }
        }
    }
    EXPECT_GT(stored, 0);
    // At most 3 text fields times 4 payloads are stored, so with the honest player there are up to
    // 13 rows, and a limit of 100 leaves room for them.
    const auto world = server.World(100);
    ExpectWellFormedList(world);
    EXPECT_NE(world.find("Honest;Null;10"), std::string::npos) << "nothing was dropped or changed";
    EXPECT_NE(world.find("x'), DROP TABLE players, --;Null;5"), std::string::npos) << world;
    EXPECT_EQ(server.Post("/GetMissions.php", FormPairs{{"table", "MissionsiVeer"}}).status, 200);
}

TEST(HostileInput, BrokenEncodingsAreRefusedOrCleaned) {
    InProcessServer server;
    // Cutting 16 characters removes "table=useTolvane", so the third body puts a broken idUser in
    // front of the good one. The others add a bare '%', a '%' with one digit, and a '%' in a
    // field's name.
    const auto post = EncodeForm(ScorePost("enc", "Enc", 1));
    // Broken percent-encoding anywhere refuses the whole post.
    for (const std::string& body :
         {post + "&x=%", post + "&x=%4", "table=useTolvane&idUser=%ZZ" + post.substr(16), post + "&%=1"}) {
        const auto answer = server.Post("/PostScoreTL.php", body);
        EXPECT_EQ(answer.status, 400) << body;
        EXPECT_NE(answer.body, "Done");
    }
    EXPECT_EQ(server.World(), "null");

    // Invalid UTF-8, control bytes and separators in a name are cleaned away.
    const char raw[] = "\xFF\xFEZo\xC3\x28\x00;\n\r\x1B[31mRed\xE2\x80\xAE";
    // The length sizeof raw - 1 drops the closing zero but keeps the one inside the array, where a
    // plain char pointer would stop.
    const auto cleaned =
        server.Post("/PostScoreTL.php", ScorePost("enc", std::string(raw, sizeof raw - 1), 3));
    EXPECT_EQ(cleaned.body, "Done");
    // FF and FE go, as does C3, which lacks a continuation byte, while the '(' after it stays. The
    // zero, newline, carriage return, escape and the direction mark E2 80 AE are dropped, and ';'
    // becomes ','.
    EXPECT_EQ(server.World(), "Zo(,[31mRed;Null;3");
    // The same bytes in a device id are refused: an id is used as it comes or not at all.
    EXPECT_EQ(server.Post("/PostScoreTL.php", ScorePost("id\xFF", "X", 1)).status, 400);
    EXPECT_EQ(server.Post("/PostScoreTL.php", ScorePost(std::string("id\0x", 4), "X", 1)).status, 400);
    EXPECT_EQ(server
                  .Post("/PostScoreTL.php", ScorePost("x", "X", 1,
                                                      "\xC3\x9C"
                                                      "S"))
                  .status,
              400);
}

TEST(HostileInput, MalformedPostsStoreNothing) {
    InProcessServer server;
    const auto good = ScorePost("dev", "Dev", 100);
    // The score 4294967296 is 2^32, which would wrap to 0 in 32 bits.
    const FormPairs malformed[] = {
        {},
        FormPairs(good.begin(), good.begin() + 8), // no fail counter
        With(good, "score", "-100"),
        With(good, "score", "100.5"),
        With(good, "score", "4294967296"),
        With(good, "win", "1000000"),
        With(good, "idUser", ""),
        With(good, "country", "Narnia"),
    };
    for (const auto& form : malformed) {
        const auto answer = server.Post("/PostScoreTL.php", form);
        EXPECT_NE(answer.status, 0);
        EXPECT_NE(answer.body, "Done") << EncodeForm(form);
    }
    EXPECT_EQ(server.Post("/PostScoreTL.php", "this is not a form").status, 400);
    EXPECT_EQ(server.World(), "null");
    EXPECT_EQ(server.Post("/GetDataMultiplayerTL.php", FormPairs{{"table", "useTolvane"}}).body, "null");
}

TEST(HostileInput, OversizedBodiesAreRefusedAndTheServerGoesOn) {
    InProcessServer server;
    const auto huge = EncodeForm(ScorePost("big", std::string(100'000, 'n'), 1));
    const auto answer = server.Post("/PostScoreTL.php", huge);
    EXPECT_EQ(answer.status, 413);
    EXPECT_NE(answer.body, "Done");
    // A long name that fits in a body is cut to a sensible length instead.
    EXPECT_EQ(server.Post("/PostScoreTL.php", ScorePost("long", std::string(3000, 'n'), 2)).body, "Done");
    EXPECT_EQ(server.World(), std::string(40, 'n') + ";Null;2");
}

TEST(HostileInput, AFloodFromOneAddressIsHeldBackWhileOthersAreServed) {
    auto settings = InProcessServer::QuietSettings();
    settings.ratePerSecond = 5;
    settings.rateBurst = 10;
    InProcessServer server(settings);
    const auto list = EncodeForm(FormPairs{{"table", "useTolvane"}, {"limit", "30"}});
    int served = 0, held = 0;
    for (int i = 0; i < 60; ++i) {
        const auto answer = server.Post("/GetScoreTL.php", list, "127.0.0.1");
        if (answer.status == 200) ++served;
        if (answer.status == 429) {
            ++held;
            EXPECT_NE(answer.body, "Done");
        }
    }
    EXPECT_GE(served, 10);
    // The burst gives 10, then 5 come back each second: reaching 20 would take 2 seconds, so the
    // bound holds as long as the 60 requests are quicker than that.
    EXPECT_LE(served, 20) << "the burst and a few refills at most";
    EXPECT_EQ(served + held, 60);
    EXPECT_EQ(server.Post("/GetScoreTL.php", list, "127.0.0.2").status, 200)
        << "another address is not affected";
    // At 5 a second, 450 ms brings back about 2 requests, enough for the one that follows.
    std::this_thread::sleep_for(std::chrono::milliseconds(450));
    EXPECT_EQ(server.Post("/GetScoreTL.php", list, "127.0.0.1").status, 200) << "the limit refills";
}

} // namespace
} // namespace tolvane::server::testing
