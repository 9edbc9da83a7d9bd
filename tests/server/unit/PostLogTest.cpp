/*
 * Runs PostLog on real files in a temporary directory, mostly by writing posts, closing the log
 * and comparing what the next opening recovers. Appends go to the newest numbered segment; Rotate
 * closes it and starts the next, Drop deletes old ones, and each opening begins a new segment
 * after those it finds. Some tests harm the files between two openings, by cutting them, flipping
 * bytes or planting a foreign file, and one makes a write fail midway. Only one PostLog may hold a
 * database's log at a time, so each must go out of scope before the next is opened.
 */
#include "storage/board/PostLog.h"
#include "storage/StorageError.h"

#include "TempDir.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tolvane::server {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

// Builds a post whose fields all follow from its number, so that a lost, repeated or moved post
// shows. The score is 1000 + i, from which the thread test works the number back out.
LoggedPost Numbered(int i) {
    LoggedPost logged;
    logged.post.idUser = fmt::format("device-{:04}", i);
    logged.post.name = fmt::format("Runner {}", i);
    logged.post.avatar.assign("Null");
    logged.post.country.assign("VN");
    logged.post.score = 1000 + i;
    logged.post.win = i % 2;
    logged.post.lose = 1 - i % 2;
    logged.stamp = 1'700'000'000'000 + i;
    return logged;
}

std::vector<LoggedPost> Numbered(std::initializer_list<int> numbers) {
    std::vector<LoggedPost> posts;
    for (const int i : numbers) posts.push_back(Numbered(i));
    return posts;
}

// Every field of each post as text, so that a mismatch shows which post and field differ.
std::vector<std::string> Fields(const std::vector<LoggedPost>& posts) {
    std::vector<std::string> fields;
    for (const auto& [post, stamp] : posts)
        fields.push_back(fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}", post.idUser, post.name, post.avatar, post.country,
                                     post.score, post.win, post.lose, post.fail, stamp));
    return fields;
}

// The log takes pointers, so the posts have to live until the call returns; a temporary vector
// passed as the argument does.
void Append(PostLog& log, const std::vector<LoggedPost>& posts) {
    std::vector<const LoggedPost*> pointers;
    for (const auto& post : posts) pointers.push_back(&post);
    log.Append(pointers);
}

// Opens the log, takes what it recovered and closes it again on return, which frees the lock for
// the caller's next opening. Opening is not a mere read: it cuts damaged tails off the files and
// starts a new segment.
std::vector<LoggedPost> Reopened(const std::string& db, std::size_t* damaged = nullptr) {
    PostLog log(db);
    if (damaged) *damaged = log.DamagedAtOpen();
    return log.TakeRecovered();
}

// The names of the log's segments present, without the lock.
std::set<std::string> Segments(const TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("scores.db-posts.") && name != "scores.db-posts.lock") names.insert(name);
    }
    return names;
}

// The figure PostLog::Bytes has to match. It is taken from the files themselves, so it includes
// whatever a segment holds besides its posts, and it leaves out the lock file.
std::uintmax_t SizeOnDisk(const TempDir& dir) {
    std::uintmax_t total = 0;
    for (const auto& name : Segments(dir)) total += fs::file_size(dir.Path() / name);
    return total;
}

TEST(PostLog, KeepsEveryFieldOverReopen) {
    TempDir dir;
    const std::string db = dir.File("scores.db");

    std::vector<LoggedPost> posts(4);
    posts[0].post.idUser.assign("a1b2c3");   // every string but the id empty, every number zero
    posts[1].post = {"id-2", "Đặng Thị Hà 李小龍 مرحبا", "https://example.org/a%20b.png", "SA", -5, -1, 7, 3};
    posts[1].stamp = -42;
    posts[2].post.idUser.assign("id-3");
    posts[2].post.name.assign(1000, 'x'); // a length that takes more than one byte to write
    posts[2].post.score = std::numeric_limits<std::int64_t>::max();
    posts[2].post.win = std::numeric_limits<std::int64_t>::min();
    posts[2].post.fail = std::int64_t{1} << 40;
    posts[2].stamp = std::numeric_limits<std::int64_t>::max();
    posts[3] = Numbered(3);
    // The length 4 has to be given: built from the bare literal, the string would end at the zero
    // byte and hold just "N".
    posts[3].post.country.assign(std::string("N\0ll", 4)); // bytes are kept as they are, zeros included

    {
        PostLog log(db);
        EXPECT_TRUE(log.TakeRecovered().empty());
        Append(log, {posts[0], posts[1]});
        Append(log, {posts[2], posts[3]});
        EXPECT_EQ(log.Bytes(), SizeOnDisk(dir));
    }
    PostLog log(db);
    EXPECT_EQ(log.DamagedAtOpen(), 0u);
    EXPECT_EQ(Fields(log.TakeRecovered()), Fields(posts));
    EXPECT_TRUE(log.TakeRecovered().empty()) << "the first call takes what was recovered";
    EXPECT_EQ(log.Bytes(), SizeOnDisk(dir));
}

TEST(PostLog, KeepsOrderAcrossRotationsAndDropsOnlyWhatItIsTold) {
    TempDir dir;
    const std::string db = dir.File("scores.db");
    {
        PostLog log(db);
        Append(log, Numbered({0, 1}));
        // Rotate returns the number of the segment it closes. Posts 0 and 1 stay in segment 1 and
        // post 2 goes to segment 2.
        EXPECT_EQ(log.Rotate(), 1u);
        Append(log, Numbered({2}));
        EXPECT_EQ(log.Rotate(), 2u);
        Append(log, Numbered({3, 4}));
    }
    {
        PostLog log(db);
        EXPECT_EQ(Fields(log.TakeRecovered()), Fields(Numbered({0, 1, 2, 3, 4})));
        // This opening found segments 1 to 3 and started 4, so Rotate closes 4, still empty, and
        // post 5 lands in segment 5.
        EXPECT_EQ(log.Rotate(), 4u) << "opening goes on after the highest segment present";
        Append(log, Numbered({5}));
        log.Sync();

        // Drop takes its number inclusively: segments 1 and 2 go, and with them posts 0, 1 and 2.
        // Segment 3 keeps posts 3 and 4, which is why the next opening recovers 3, 4 and 5.
        log.Drop(2);
        EXPECT_EQ(Segments(dir), (std::set<std::string>{"scores.db-posts.3", "scores.db-posts.4", "scores.db-posts.5"}));
        EXPECT_EQ(log.Bytes(), SizeOnDisk(dir));
    }
    {
        PostLog log(db);
        EXPECT_EQ(Fields(log.TakeRecovered()), Fields(Numbered({3, 4, 5})));
        // Whatever number it is given, the segment the appends go to stays.
        log.Drop(1000);
        // This opening started segment 6 after finding 3 to 5. The posts it recovered are now gone
        // from the disk, so the last opening sees post 6 alone.
        EXPECT_EQ(Segments(dir), std::set<std::string>{"scores.db-posts.6"});
        EXPECT_EQ(log.Bytes(), SizeOnDisk(dir));
        Append(log, Numbered({6}));
    }
    EXPECT_EQ(Fields(Reopened(db)), Fields(Numbered({6})));
}

// Segment 1 holds posts 0, 1 and 2 (each appended alone; ends[i] is where post i ends), segment 2 post 3.
struct Damage {
    const char* what;
    // Runs while the log is closed. The offsets in `ends` are measured from the file, so a case
    // can aim at a record without knowing how long records are.
    std::function<void(const fs::path& first, const fs::path& second, const std::vector<std::uintmax_t>& ends)> apply;
    std::vector<LoggedPost> kept;
    // What DamagedAtOpen has to report for the opening that finds the damage.
    std::size_t damaged;
    std::size_t firstKeeps; // segment 1 is left ending where post `firstKeeps` ends
};

// XOR with 0xFF turns over all eight bits, so the byte is sure to change whatever it was. The
// seekp is needed because get moved the position on by one, and because a file stream needs a
// reposition between a read and a write.
void FlipByte(const fs::path& file, std::uintmax_t at) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekg(static_cast<std::streamoff>(at));
    const char byte = static_cast<char>(stream.get() ^ 0xFF);
    stream.seekp(static_cast<std::streamoff>(at));
    stream.put(byte);
}

TEST(PostLog, CutsADamagedTailBackAndAppendsAfterIt) {
    using Ends = std::vector<std::uintmax_t>;
    // Recovery of a segment stops at its first bad record, while later segments are still read, so
    // post 3 survives harm to segment 1. With post 1's record flipped, segment 1 is cut back to
    // ends[0] and two records count as damaged, 1 and the intact 2 behind it. With the length
    // broken, the same two posts are lost but the count is 1.
    const std::vector<Damage> cases = {
        {"the last record cut short",
         [](const fs::path& first, const fs::path&, const Ends& ends) {
             fs::resize_file(first, ends[1] + (ends[2] - ends[1]) / 2);
         },
         Numbered({0, 1, 3}), 1, 1},
        {"a byte of the last record flipped",
         [](const fs::path& first, const fs::path&, const Ends& ends) { FlipByte(first, ends[2] - 3); },
         Numbered({0, 1, 3}), 1, 1},
        {"a byte of a middle record flipped: the record after it goes with it",
         [](const fs::path& first, const fs::path&, const Ends& ends) { FlipByte(first, (ends[0] + ends[1]) / 2); },
         Numbered({0, 3}), 2, 0},
        {"the high byte of a length flipped, so it claims far more than the file holds",
         [](const fs::path& first, const fs::path&, const Ends& ends) { FlipByte(first, ends[0] + 3); },
         Numbered({0, 3}), 1, 0},
        {"a segment cut short in its header as it was created",
         [](const fs::path&, const fs::path& second, const Ends&) { fs::resize_file(second, 5); },
         Numbered({0, 1, 2}), 0, 2},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        TempDir dir;
        const std::string db = dir.File("scores.db");
        const fs::path first = dir.Path() / "scores.db-posts.1";
        const fs::path second = dir.Path() / "scores.db-posts.2";
        Ends ends;
        {
            PostLog log(db);
            for (int i = 0; i < 3; ++i) {
                // Appending one post at a time makes the file size after each append the end of
                // that post's record; ends[0] also covers whatever precedes the first record.
                Append(log, Numbered({i}));
                ends.push_back(fs::file_size(first));
            }
            log.Rotate();
            Append(log, Numbered({3}));
        }
        damage.apply(first, second, ends);

        // No case expects 99, so a count that was never filled in would fail the check.
        std::size_t damaged = 99;
        EXPECT_EQ(Fields(Reopened(db, &damaged)), Fields(damage.kept));
        EXPECT_EQ(damaged, damage.damaged);
        EXPECT_EQ(fs::file_size(first), ends[damage.firstKeeps]);

        {
            PostLog log(db);
            EXPECT_EQ(log.DamagedAtOpen(), 0u) << "the damage was cut off at the first opening";
            log.TakeRecovered();
            Append(log, Numbered({9}));
        }
        // Post 9 went to a newer segment than any of the kept posts, so it has to come back last,
        // with no damage left to report.
        std::vector<LoggedPost> expected = damage.kept;
        expected.push_back(Numbered(9));
        EXPECT_EQ(Fields(Reopened(db, &damaged)), Fields(expected));
        EXPECT_EQ(damaged, 0u);
    }
}

TEST(PostLog, OneServerAtATime) {
    TempDir dir;
    const std::string db = dir.File("scores.db");
    {
        PostLog log(db);
        try {
            // Tried within the process as well as from a child, because some file locks belong to
            // a process as a whole and would let a second opener in the same process through.
            PostLog second(db);
            ADD_FAILURE() << "a second opener in the same process was let in";
        } catch (const StorageError& error) {
            EXPECT_NE(std::string(error.what()).find("is in use by another server"), std::string::npos)
                << error.what();
        }

        // Another process: 0 refused as in use, 1 let in, 2 refused for another reason.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child leaves through _exit on both paths, which skips destructors and exit
            // handlers. It must not unwind into its copies of the parent's objects or go on
            // running the tests.
            try {
                PostLog other(db);
                _exit(1);
            } catch (const StorageError& error) {
                _exit(std::string(error.what()).find("is in use by another server") != std::string::npos ? 0 : 2);
            }
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        // The holder still works after both refusals; the reopening below confirms that the post
        // was stored.
        Append(log, Numbered({1}));
    }
    PostLog log(db);
    EXPECT_EQ(Fields(log.TakeRecovered()), Fields(Numbered({1})));
}

TEST(PostLog, RefusesAForeignFileNamedLikeASegmentAndLeavesItAlone) {
    // The first text contains zero bytes, so its length, 24, is passed explicitly. The single "x"
    // is even shorter than the 5-byte stub in the damage test, which is accepted as a header cut
    // short: the content decides, not the length alone.
    const std::vector<std::string> contents = {std::string("SQLite format 3\0\x04\0\x01\x01\0\x40\x20\x20", 24),
                                               "x", "TDpostlg but not quite a header"};
    for (const auto& content : contents) {
        TempDir dir;
        const std::string db = dir.File("scores.db");
        {
            PostLog log(db);
            Append(log, Numbered({0}));
        }
        const fs::path foreign = dir.Path() / "scores.db-posts.2";
        std::ofstream(foreign, std::ios::binary) << content;

        try {
            PostLog log(db);
            ADD_FAILURE() << "opened with a foreign segment";
        } catch (const StorageError& error) {
            EXPECT_NE(std::string(error.what()).find("scores.db-posts.2"), std::string::npos) << error.what();
        }
        std::ifstream in(foreign, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content) << "the file is not ours to cut";

        fs::remove(foreign);
        EXPECT_EQ(Fields(Reopened(db)), Fields(Numbered({0}))) << "the refused opening let go of the lock";
    }
}

// Files this process writes may not grow past `bytes` while it lives; a write that would gets EFBIG.
class FileSizeLimit {
public:
    // A write past the limit raises SIGXFSZ, which by default ends the process; once ignored, the
    // write fails with EFBIG instead. It is therefore ignored before the limit drops. Only the
    // soft limit is lowered, so the destructor can raise it again without privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The reverse order of the constructor: the limit is lifted first, so there is no moment when
    // the low limit is in force and the signal can still end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would put the limit and the handler back a second time, perhaps while another limit
    // is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(PostLog, AFailedAppendLeavesNoneOfItsPosts) {
    TempDir dir;
    const std::string db = dir.File("scores.db");
    const fs::path segment = dir.Path() / "scores.db-posts.1";
    std::vector<LoggedPost> batch;
    // Each of these twenty posts has 26 bytes of text alone (11 for the id, 9 for the name, 4 and
    // 2 for avatar and country), so the batch needs over 520 bytes and cannot fit in the 200
    // allowed below.
    for (int i = 10; i < 30; ++i) batch.push_back(Numbered(i));
    {
        PostLog log(db);
        Append(log, Numbered({0}));
        const std::uintmax_t before = fs::file_size(segment);
        {
            // Room for one more post but not for twenty: the write gets some of the batch in, then fails.
            const FileSizeLimit limit(before + 200);
            try {
                Append(log, batch);
                ADD_FAILURE() << "an append past the size limit was taken";
            } catch (const StorageError& error) {
                EXPECT_NE(std::string(error.what()).find("file too large"), std::string::npos) << error.what();
            }
            EXPECT_EQ(fs::file_size(segment), before) << "the bytes written were taken back";
            EXPECT_EQ(log.Bytes(), before);
            // Fits under the limit only because the failed batch was taken back. Had part of it
            // stayed, this post would lie behind a broken record and be cut off with it at the
            // next opening.
            Append(log, Numbered({1}));
        }
        Append(log, Numbered({2}));
    }
    std::size_t damaged = 99;
    EXPECT_EQ(Fields(Reopened(db, &damaged)), Fields(Numbered({0, 1, 2})));
    EXPECT_EQ(damaged, 0u);
}

TEST(PostLog, AppendsFromManyThreadsKeepEachThreadsOrder) {
    TempDir dir;
    const std::string db = dir.File("scores.db");
    constexpr int kThreads = 4;
    constexpr int kBatches = 200;
    {
        PostLog log(db);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&log, t] {
                for (int b = 0; b < kBatches; ++b) {
                    // Thread t numbers its posts from t * 10'000, two to a batch: thread 3 ends
                    // with 30'398 and 30'399. A thread uses 400 numbers, so the ranges never meet.
                    std::vector<LoggedPost> posts = Numbered({t * 10'000 + 2 * b, t * 10'000 + 2 * b + 1});
                    Append(log, posts);
                    // Thread 0 rotates after batches 0, 50, 100 and 150 while the others go on
                    // appending, so the posts are spread over several segments.
                    if (t == 0 && b % 50 == 0) log.Rotate();
                }
            });
        }
        // The threads use the log by reference, so they have to end before it goes out of scope.
        for (auto& thread : threads) thread.join();
    }
    const auto recovered = Reopened(db);
    ASSERT_EQ(recovered.size(), std::size_t{kThreads * kBatches * 2});
    std::vector<std::int64_t> next(kThreads, 0);
    for (const auto& logged : recovered) {
        // Undoes Numbered: a score of 31'398 gives number 30'398, so thread 3 and its post 398.
        // How the threads interleave is left open; within one thread the posts must count up from
        // 0 without a gap.
        const std::int64_t number = logged.post.score - 1000;
        const auto thread = static_cast<std::size_t>(number / 10'000);
        // An assertion and not an expectation, because the next line uses the value as an index.
        ASSERT_LT(thread, next.size());
        ASSERT_EQ(number % 10'000, next[thread]) << "a thread's posts came back out of order";
        ++next[thread];
    }
}

} // namespace
} // namespace tolvane::server
