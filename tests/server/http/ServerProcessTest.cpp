#include "FormText.h"
#include "RawClient.h"
#include "storage/OpenStore.h"
#include "TempDir.h"

#include <chrono>
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tolvane::server::testing {
namespace {

// The real program, started as the play script starts it, with its output read through a pipe.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> args) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        // The server starts with the default for SIGPIPE whatever the test has set, as from a shell.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        args.insert(args.begin(), TOLVANE_SCORE_SERVER_BINARY);
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        close(pipeEnds[1]);
        output_ = pipeEnds[0];
        if (rc != 0) throw std::runtime_error("cannot start the server program");
    }

    ~ServerProcess() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(output_);
    }

    // Reads output until `text` shows up or the time runs out; returns everything read so far.
    std::string ReadUntil(const std::string& text,
                          std::chrono::milliseconds patience = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (seen_.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd wait{output_, POLLIN, 0};
            if (poll(&wait, 1, 100) <= 0) continue;
            char buffer[4096];
            const auto got = read(output_, buffer, sizeof buffer);
            if (got <= 0) break;
            seen_.append(buffer, static_cast<std::size_t>(got));
        }
        return seen_;
    }

    void Signal(int signal) { kill(pid_, signal); }

    // The exit status, once the program has ended within `patience`.
    std::optional<int> Wait(std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    bool exited_ = false;
    std::string seen_;
};

// While it lives, a write to a socket the other side has closed fails with EPIPE instead of killing the
// test program: the clients below keep posting while the server stops, and a post cut off that way is
// simply one the server never acknowledged.
class IgnoreSigpipe {
public:
    IgnoreSigpipe() { sigaction(SIGPIPE, &kIgnore, &previous_); }
    ~IgnoreSigpipe() { sigaction(SIGPIPE, &previous_, nullptr); }
    IgnoreSigpipe(const IgnoreSigpipe&) = delete;
    IgnoreSigpipe& operator=(const IgnoreSigpipe&) = delete;

private:
    static inline const struct sigaction kIgnore = [] {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        return ignore;
    }();
    struct sigaction previous_ {};
};

int PortFrom(const std::string& output) {
    const auto at = output.find("listening on 127.0.0.1:");
    return at == std::string::npos ? 0 : std::stoi(output.substr(at + 23));
}

class StopsCleanly : public ::testing::TestWithParam<int> {};

TEST_P(StopsCleanly, EveryAcknowledgedPostIsCommitted) {
    TempDir dir;
    const std::string db = "sqlite:" + dir.File("scores.db");
    ServerProcess server({"--listen", "127.0.0.1:0", "--db", db, "--threads", "4"});
    const int port = PortFrom(server.ReadUntil("listening on"));
    ASSERT_GT(port, 0) << server.ReadUntil("\n");

    // Keep posting from a few clients until the signal lands; count what was acknowledged.
    const IgnoreSigpipe closedSocketsFailPosts;
    std::atomic<bool> signalled{false};
    std::atomic<int> acknowledged{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < 4; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            for (int i = 0; i < 2000; ++i) {
                const auto body = EncodeForm(ScorePost(fmt::format("c{}-{}", c, i), "P", i));
                const auto result =
                    client.Post("/PostScoreTL.php", body, "application/x-www-form-urlencoded");
                if (!result) break;
                if (result->body == "Done") ++acknowledged;
                if (i == 20 && c == 0) signalled = true;
            }
        });
    }
    while (!signalled)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server.Signal(GetParam());
    const auto status = server.Wait(std::chrono::seconds(10));
    for (auto& client : clients)
        client.join();
    ASSERT_EQ(status, 0) << server.ReadUntil("stopped", std::chrono::milliseconds(100));
    EXPECT_NE(server.ReadUntil("stopped").find("stopped"), std::string::npos);

    // Every acknowledged post was a distinct player and must be in the file; a post committed just as
    // the server stopped may have lost its reply, so there can be more rows, never fewer.
    const auto store = OpenStore(db, 1);
    EXPECT_GT(acknowledged.load(), 20);
    EXPECT_GE(store->TopByScore(1'000'000).size(), static_cast<std::size_t>(acknowledged.load()));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopsCleanly, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "Sigterm" : "Sigint"; });

// A client that never sends its headers is closed, and the program says so once it stops (the count of
// the last few seconds is written then); --quiet keeps that out along with the request lines.
class ClosedConnectionLine : public ::testing::TestWithParam<bool> {};

TEST_P(ClosedConnectionLine, IsWrittenUnlessQuiet) {
    const bool quiet = GetParam();
    TempDir dir;
    std::vector<std::string> args = {
        "--listen", "127.0.0.1:0", "--db", "sqlite:" + dir.File("scores.db"), "--header-timeout", "0.2"};
    if (quiet) args.push_back("--quiet");
    ServerProcess server(args);
    const int port = PortFrom(server.ReadUntil("listening on"));
    ASSERT_GT(port, 0);
    {
        RawClient silent(port);
        ASSERT_TRUE(silent.Connected());
        EXPECT_TRUE(silent.ClosedWithin(std::chrono::seconds(2)));
    }
    server.Signal(SIGTERM);
    ASSERT_EQ(server.Wait(std::chrono::seconds(10)), 0);
    const auto output = server.ReadUntil("stopped");
    const auto line =
        quiet ? "closed " : "closed 1 connection that did not send its headers within 0.2 s in the last ";
    EXPECT_EQ(output.find(line) != std::string::npos, !quiet) << output;
}

INSTANTIATE_TEST_SUITE_P(Quiet, ClosedConnectionLine, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Quiet" : "Logged"; });

TEST(ServerProgram, HelpAndBadArguments) {
    ServerProcess help({"--help"});
    EXPECT_EQ(help.Wait(std::chrono::seconds(5)), 0);
    EXPECT_NE(help.ReadUntil("import-tasks").find("--listen HOST:PORT"), std::string::npos);

    ServerProcess bad({"--listen", "nowhere"});
    EXPECT_EQ(bad.Wait(std::chrono::seconds(5)), 2);

    ServerProcess badDb({"--db", "mysql://x"});
    EXPECT_EQ(badDb.Wait(std::chrono::seconds(5)), 1);
    EXPECT_NE(badDb.ReadUntil("postgresql").find("sqlite:PATH"), std::string::npos);
}

TEST(ServerProgram, RefusesAPortAlreadyInUse) {
    TempDir dir;
    ServerProcess first({"--listen", "127.0.0.1:0", "--db", "sqlite:" + dir.File("a.db")});
    const int port = PortFrom(first.ReadUntil("listening on"));
    ASSERT_GT(port, 0);
    ServerProcess second(
        {"--listen", "127.0.0.1:" + std::to_string(port), "--db", "sqlite:" + dir.File("b.db")});
    EXPECT_EQ(second.Wait(std::chrono::seconds(5)), 1);
    EXPECT_NE(second.ReadUntil("cannot").find("cannot listen"), std::string::npos);
}

} // namespace
} // namespace tolvane::server::testing
