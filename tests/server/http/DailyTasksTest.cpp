/*
 * Checks that the mission and challenge of the day change with the day number, stay the same for
 * repeated requests, and can be replaced through the import command while a server is running. The
 * tests fetch records over HTTP from an in-process server and move its day with SetDay. TaskImport
 * runs RunImportTasks on the database that server is using, so an import shows in the next reply.
 * A kind of task with nothing fit to serve is answered with the text "null".
 */
#include "app/Commands.h"
#include "InProcessServer.h"
#include "protocol/TaskRules.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace tolvane::server::testing {
namespace {

const FormPairs kMissions = {{"table", "MissionsiVeer"}};
const FormPairs kChallenges = {{"table", "ChallengeiVeer"}};

// Counts the separators and adds one, so "a;b" has 2 fields. An empty reply or "null" counts as 1
// and fails both the 6 expected of a mission and the 5 of a challenge.
std::size_t FieldCount(const std::string& record) {
    return std::count(record.begin(), record.end(), ';') + 1u;
}

TEST(DailyTasks, OneRecordPerDayForEveryoneAndANewOneEachDay) {
    InProcessServer server;
    std::set<std::string> missions, challenges;
    std::string yesterdayMission, yesterdayChallenge;
    for (std::int64_t day = 20000; day < 20014; ++day) {
        server.SetDay(day);
        const auto mission = server.Post("/GetMissions.php", kMissions).body;
        const auto challenge = server.Post("/GetChallenge.php", kChallenges).body;
        EXPECT_EQ(FieldCount(mission), 6u) << mission;
        EXPECT_EQ(FieldCount(challenge), 5u) << challenge;
        EXPECT_EQ(MissionProblem(mission), std::nullopt) << mission;
        EXPECT_EQ(ChallengeProblem(challenge), std::nullopt) << challenge;
        EXPECT_EQ(server.Post("/GetMissions.php", kMissions).body, mission) << "the same all day";
        EXPECT_NE(mission, yesterdayMission);
        EXPECT_NE(challenge, yesterdayChallenge);
        missions.insert(mission);
        challenges.insert(challenge);
        yesterdayMission = mission;
        yesterdayChallenge = challenge;
    }
    EXPECT_EQ(missions.size(), 14u) << "two weeks without a repeat";
    EXPECT_EQ(challenges.size(), 14u);
}

class TaskImport : public ::testing::Test {
protected:
    int Import(const std::string& text) {
        const auto path = dir.File("tasks.txt");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the import reads it.
        std::ofstream(path) << text;
        Command command;
        command.kind = CommandKind::importTasks;
        command.db = server.DbLocation();
        command.taskFile = path;
        out.str("");
        err.str("");
        return RunImportTasks(command, out, err);
    }

    TempDir dir;
    InProcessServer server;
    std::ostringstream out, err;
};

TEST_F(TaskImport, ReplacesTheKindsInTheFileAndReportsBadLines) {
    const auto challengeBefore = server.Post("/GetChallenge.php", kChallenges).body;
    const int status = Import("# event week\n"
                              "E1;Event;0;30;0;5000\n"
                              "E2;Event;3;8;1;3\n"
                              "E3;Event;99;8;1;3\n"
                              "E4;Event;0;5;0;100;extra\n"
                              "E5;Caf\xC3\xA9;0;5;0;100\n");
    EXPECT_EQ(status, 2) << "some lines were skipped";
    const auto report = err.str();
    EXPECT_NE(report.find("tasks.txt:4:"), std::string::npos) << report;
    EXPECT_NE(report.find("tasks.txt:5:"), std::string::npos) << report;
    EXPECT_NE(report.find("tasks.txt:6:"), std::string::npos) << report;
    EXPECT_EQ(report.find("tasks.txt:2:"), std::string::npos) << report;
    EXPECT_NE(out.str().find("imported 2 missions and 0 challenges"), std::string::npos) << out.str();

    std::set<std::string> served;
    for (std::int64_t day = 0; day < 4; ++day) {
        server.SetDay(day);
        served.insert(server.Post("/GetMissions.php", kMissions).body);
    }
    EXPECT_EQ(served, (std::set<std::string>{"E1;Event;0;30;0;5000", "E2;Event;3;8;1;3"}));
    // The loop left the day at 3, and the challenge depends on the day, so a day has to be set
    // again before comparing with the earlier reply.
    server.SetDay(20000);
    EXPECT_EQ(server.Post("/GetChallenge.php", kChallenges).body, challengeBefore) << "challenges untouched";
}

TEST_F(TaskImport, AFileWithoutAGoodLineChangesNothing) {
    const auto before = server.Post("/GetMissions.php", kMissions).body;
    EXPECT_EQ(Import("nothing;here\n\n# only a comment\n"), 1);
    EXPECT_NE(err.str().find("tasks.txt:1:"), std::string::npos) << err.str();
    EXPECT_EQ(server.Post("/GetMissions.php", kMissions).body, before);

    // This goes past Import, which would create the file. A missing file gives the same status as
    // one without a good line.
    Command missing;
    missing.db = server.DbLocation();
    missing.taskFile = dir.File("no-such-file.txt");
    EXPECT_EQ(RunImportTasks(missing, out, err), 1);
}

TEST(DailyTasks, AnEmptySetAnswersNull) {
    InProcessServer server;
    server.Store().ReplaceTasks(TaskKind::challenge, {});
    EXPECT_EQ(server.Post("/GetChallenge.php", kChallenges).body, "null");
    // A record put into the database by hand that the game could not keep is not served either.
    server.Store().ReplaceTasks(TaskKind::mission, std::vector<std::string>{"M1;Bad entry;0;5;0;100"});
    // The record has six fields, as a good mission does, so the count alone does not keep it out.
    EXPECT_EQ(server.Post("/GetMissions.php", kMissions).body, "null");
}

} // namespace
} // namespace tolvane::server::testing
