#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>

#include "TempDir.h"
#include "helpers/CrashWriterValues.h"
#include "platform/store/SqliteSettingsStore.h"

extern char** environ;

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A crash writer child with its stdout on a pipe; killed and reaped at scope end if still running.
class CrashWriter {
public:
    // startedAt: the counter the store held before this writer started.
    CrashWriter(const fs::path& dataDir, int startedAt) : lastReported_(startedAt), startedAt_(startedAt) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::string program = TOLVANE_STORE_CRASH_WRITER;
        std::string dir = dataDir.string();
        char* argv[] = {program.data(), dir.data(), nullptr};
        const int error = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        readEnd_ = fds[0];
        if (error != 0) throw std::runtime_error("cannot start the crash writer");
    }
    ~CrashWriter() {
        Kill();
        close(readEnd_);
    }

    // Reads reports until the first one arrives (or the time is up).
    void ReadFirstReport(std::chrono::milliseconds limit) {
        const auto end = Clock::now() + limit;
        while (lastReported_ == startedAt_ && WaitReadable(end)) ReadSome();
    }
    // Reads reports for about this long.
    void ReadFor(std::chrono::microseconds duration) {
        const auto end = Clock::now() + duration;
        while (WaitReadable(end)) ReadSome();
    }
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        killedBySignal_ = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        pid_ = -1;
        while (ReadSome()) {
        }
    }
    bool killedBySignal() const { return killedBySignal_; }
    int lastReported() const { return lastReported_; }

private:
    using Clock = std::chrono::steady_clock;

    // False once the deadline has passed with nothing to read.
    bool WaitReadable(Clock::time_point end) const {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{readEnd_, POLLIN, 0};
        return poll(&fd, 1, static_cast<int>((left + 999) / 1000)) > 0;
    }
    bool ReadSome() {
        char buffer[4096];
        const ssize_t got = read(readEnd_, buffer, sizeof buffer);
        if (got <= 0) return false;
        pending_.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
            lastReported_ = std::stoi(pending_.substr(0, end));
        return true;
    }

    pid_t pid_ = -1;
    int readEnd_ = -1;
    std::string pending_;
    int lastReported_;
    int startedAt_;
    bool killedBySignal_ = false;
};

} // namespace

TEST(StoreCrashTest, EveryFlushedValueSurvivesAKillAtARandomMoment) {
    testing_support::TempDir dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Every fifth kill lands within the writer's first 10 ms, while it starts and opens (or makes) the
    // file; the others up to 30 ms after its first flush, in mid-write or during a checkpoint of the
    // log into the main file.
    std::uniform_int_distribution<int> earlyMicros(0, 10000);
    std::uniform_int_distribution<int> lateMicros(0, 30000);

    int everReported = 0;
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        {
            CrashWriter writer(dir.path(), everReported);
            if (round % 5 == 0) {
                writer.ReadFor(std::chrono::microseconds(earlyMicros(random)));
            } else {
                writer.ReadFirstReport(std::chrono::seconds(5));
                writer.ReadFor(std::chrono::microseconds(lateMicros(random)));
            }
            writer.Kill();
            ASSERT_TRUE(writer.killedBySignal()) << "the writer stopped on its own";
            everReported = std::max(everReported, writer.lastReported());
        }

        // Opening throws if the file is damaged or not ours.
        SqliteSettingsStore store(dir / "settings.db");
        const int counter = store.GetInt("counter", 0);
        ASSERT_GE(counter, everReported) << "a flushed counter was lost";
        ASSERT_LE(counter, everReported + 1) << "only the one flush between commit and report may be unseen";
        if (counter == 0) continue;
        for (int copy = 0; copy < crash_writer::kCopies; ++copy)
            ASSERT_EQ(store.GetInt(crash_writer::CopyKey(copy), -1), counter) << "a flush was saved in part";
        ASSERT_EQ(store.GetString("text"), crash_writer::TextFor(counter));
        if (store.HasKey("unflushed")) {
            ASSERT_LT(store.GetInt("unflushed"), counter) << "a write no flush covered survived the kill";
        }
        everReported = counter;
    }
    EXPECT_GT(everReported, kRounds) << "the writer hardly wrote; the rounds tested little";
    RecordProperty("flushes", everReported);
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << entry.path();
}
