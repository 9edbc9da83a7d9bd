/*
 * Starts two copies of the built server program on one fresh PostgreSQL database and checks that a
 * score posted to one shows up in the lists of the other. ServerProcess spawns the program, reads
 * its start-up text from a pipe to learn the port, and ends it when it goes out of scope. Call
 * sends one form to a port over HTTP and returns the answer as text, so the test can compare the
 * two servers' answers directly.
 */
#include "FormText.h"
#include "TempPostgres.h"

#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tolvane::server::testing {
namespace {

// The server program of this build, beside the test programs' folder.
std::string ServerBinary() {
    // Linux only: the link names the running test program. With the program at /b/tests/server/t,
    // the path becomes /b/tests/server/../../server/tolvane-score-server, which normalises to
    // /b/server/tolvane-score-server, so moving either folder breaks it.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../server/tolvane-score-server")
        .lexically_normal()
        .string();
}

// The real program on a loopback port of its choice; its output read through a pipe.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& db) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::vector<std::string> args = {ServerBinary(), "--listen", "127.0.0.1:0", "--db", db, "--threads", "8",
                                         "--db-connections", "4", "--rate-limit", "0", "--quiet"};
        std::vector<char*> argv;
        // argv points into the strings of args, so args must stay unchanged and alive until
        // posix_spawn returns; the null pointer ends the list.
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its write end, or read would not report end of file when the server
        // exits early.
        close(ends[1]);
        output_ = ends[0];
        if (rc != 0) throw std::runtime_error("cannot start " + args[0]);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (seen_.find(" with ") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd wait{output_, POLLIN, 0};
            // Waits 100 ms at most, so the deadline is checked again even when the server prints
            // nothing.
            if (poll(&wait, 1, 100) <= 0) continue;
            char buffer[1024];
            const auto got = read(output_, buffer, sizeof buffer);
            if (got <= 0) break;
            seen_.append(buffer, static_cast<std::size_t>(got));
        }
        // 23 is the length of the searched text, so stoi starts at the port's first digit. Without
        // that text port_ stays 0, which the test takes as a failed start.
        const auto at = seen_.find("listening on 127.0.0.1:");
        if (at != std::string::npos) port_ = std::stoi(seen_.substr(at + 23));
    }
    ~ServerProcess() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        close(output_);
    }

    int Port() const { return port_; }
    const std::string& Output() const { return seen_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    int port_ = 0;
    std::string seen_;
};

std::string Call(int port, const std::string& script, const FormPairs& form) {
    httplib::Client client("127.0.0.1", port);
    const auto result = client.Post("/" + script, EncodeForm(form), "application/x-www-form-urlencoded");
    return result ? result->body : "(no answer)";
}

// Two servers on one database: whatever one of them has answered "Done" to, the other lists at once,
// however often it was asked for the list before.
TEST(TwoServers, ListWhatTheOtherHasStored) {
    const std::string db = TempPostgres::Shared().FreshDatabase();
    const ServerProcess poster(db);
    const ServerProcess lister(db);
    ASSERT_GT(poster.Port(), 0) << poster.Output();
    ASSERT_GT(lister.Port(), 0) << lister.Output();
    const FormPairs world{{"table", "useTolvane"}};
    const FormPairs country{{"table", "useTolvane"}, {"country", "VN"}};
    for (int k = 1; k <= 20; ++k) {
        // Asked before each post, so a server keeping lists would hold the old one.
        Call(lister.Port(), "GetScoreTL.php", world);
        Call(lister.Port(), "GetScoreCountryTL.php", country);
        Call(lister.Port(), "GetDataMultiplayerTL.php", world);
        ASSERT_EQ(Call(poster.Port(), "PostScoreTL.php", ScorePost(fmt::format("dev{}", k % 3), "Ann", 100 * k, "VN", 1)),
                  "Done");
        for (const auto& [script, form] : {std::pair{"GetScoreTL.php", world}, {"GetScoreCountryTL.php", country},
                                            {"GetDataMultiplayerTL.php", world}}) {
            EXPECT_EQ(Call(lister.Port(), script, form), Call(poster.Port(), script, form)) << script << " after " << k;
        }
        // Equal answers alone could both be out of date, so the newest score must also lead the
        // world list: at k = 3 the text starts with Ann;Null;300, ahead of 200 and 100.
        EXPECT_EQ(Call(lister.Port(), "GetScoreTL.php", world).substr(0, fmt::format("Ann;Null;{}", 100 * k).size()),
                  fmt::format("Ann;Null;{}", 100 * k));
    }
}

} // namespace
} // namespace tolvane::server::testing
