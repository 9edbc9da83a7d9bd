/*
 * Checks the settings store on real files in temporary folders: that values keep their type, that
 * a flush makes writes last, and how OpenSettingsStore copes with a file it cannot use. The first
 * tests open the SQLite store by file; the later ones hand OpenSettingsStore a folder, and several
 * use dynamic_cast to learn whether a file or memory is behind the result. Spoiled files are built
 * first, then opened, then compared byte for byte with what was moved aside. The captured log
 * shows what was reported.
 */
#include "LogCapture.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/store/OpenSettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"
#include "TempDir.h"

#include <climits>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs one or more SQL statements on a file without going through the store. A failed ASSERT
// leaves only this function, so the calling test goes on.
void MakeDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The files moved aside, leaving out the shared-memory index SQLite rebuilds from the log anyway.
std::vector<fs::path> BrokenFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".broken-") != std::string::npos && !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting puts a database ahead of its log, since a name sorts
    // before the same name with -wal added, and the caller relies on finding the database at index
    // 0.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

TEST(SettingsStoreTest, ValuesKeepTheirTypeAndReadAsFallbackAsTheOtherType) {
    TempDir dir;
    SqliteSettingsStore store(dir / "settings.db");
    store.SetString("SaveBodyHero", "001");
    store.SetInt("SaveCoin", 1250);
    store.SetInt("Low", INT_MIN);
    store.SetInt("High", INT_MAX);
    store.SetString("Empty", "");
    // Quotes in a key would break SQL put together by pasting the name in; the value adds
    // multi-byte text and a line break.
    store.SetString("Odd 'key' \"quoted\"", "Tiếng Việt;日本語\n");

    EXPECT_EQ(store.GetString("SaveBodyHero"), "001");
    EXPECT_EQ(store.GetInt("SaveCoin"), 1250);
    EXPECT_EQ(store.GetInt("Low", 7), INT_MIN);
    EXPECT_EQ(store.GetInt("High"), INT_MAX);
    EXPECT_EQ(store.GetString("Empty", "fallback"), "") << "an empty text is a value, not an absence";
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Odd 'key' \"quoted\""), "Tiếng Việt;日本語\n");

    // The text 001 would parse as 1, so getting -1 shows that the stored type decides and no
    // conversion is tried.
    EXPECT_EQ(store.GetInt("SaveBodyHero", -1), -1) << "a text read as a number gives the fallback";
    EXPECT_EQ(store.GetString("SaveCoin", "none"), "none") << "a number read as a text gives the fallback";
    EXPECT_EQ(store.GetString("Missing", "dflt"), "dflt");
    EXPECT_EQ(store.GetInt("Missing", 42), 42);
    EXPECT_FALSE(store.HasKey("Missing"));

    store.SetString("SaveCoin", "many"); // writing the other type replaces the value and its type
    EXPECT_EQ(store.GetInt("SaveCoin", -1), -1);
    EXPECT_EQ(store.GetString("SaveCoin"), "many");

    store.DeleteKey("SaveCoin");
    store.DeleteKey("NeverThere");
    EXPECT_FALSE(store.HasKey("SaveCoin"));
    EXPECT_EQ(store.GetString("SaveCoin", "gone"), "gone");
    EXPECT_TRUE(store.HasKey("SaveBodyHero"));
}

TEST(SettingsStoreTest, AFlushIsACommitAndReadsSeeUnflushedWrites) {
    TempDir dir;
    const fs::path file = dir / "settings.db";
    SqliteSettingsStore writer(file);
    writer.SetInt("SaveCoin", 10);
    writer.Flush();
    EXPECT_FALSE(writer.hasUnflushedWrites());

    writer.SetInt("SaveCoin", 20);
    writer.SetString("SaveSkisHero", "004");
    // A delete between two writes of the same key in one batch: the last write has to win, both
    // for the writer now and in the later commit.
    writer.DeleteKey("SaveCoin");
    writer.SetInt("SaveCoin", 30);
    EXPECT_TRUE(writer.hasUnflushedWrites());
    EXPECT_EQ(writer.GetInt("SaveCoin"), 30) << "the writer reads its own unflushed writes";

    {
        SqliteSettingsStore other(file); // what a crash right now would leave behind
        // Still 10: not 20 or 30 from the open batch, and not missing because of its delete.
        EXPECT_EQ(other.GetInt("SaveCoin"), 10);
        EXPECT_FALSE(other.HasKey("SaveSkisHero"));
    }

    writer.Flush();
    // Opened while writer is still open, so the values must come from the flush and not from a
    // commit on closing.
    SqliteSettingsStore after(file);
    EXPECT_EQ(after.GetInt("SaveCoin"), 30);
    EXPECT_EQ(after.GetString("SaveSkisHero"), "004");
}

TEST(SettingsStoreTest, ClosingTheStoreCommitsPendingWritesAndReopeningReadsThem) {
    TempDir dir;
    {
        auto store = OpenSettingsStore(dir.path());
        // No Flush follows the writes; destroying the store at the end of this block has to commit
        // them.
        store->SetString("SaveGameGuide", "NO");
        store->SetInt("SaveTotalUseGame", 3);
    }
    auto reopened = OpenSettingsStore(dir.path());
    ASSERT_NE(dynamic_cast<SqliteSettingsStore*>(reopened.get()), nullptr);
    EXPECT_EQ(reopened->GetString("SaveGameGuide"), "NO");
    EXPECT_EQ(reopened->GetInt("SaveTotalUseGame"), 3);
    EXPECT_TRUE(BrokenFiles(dir.path()).empty());
}

TEST(SettingsStoreTest, AnUnusableFileIsKeptAsideOnceAndTheGameRunsOnDefaults) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"garbage bytes",
         [](const fs::path& f) { WriteFile(f, std::string(5000, '\x5a') + "not a database"); }},
        {"garbage with a stray log",
         [](const fs::path& f) {
             WriteFile(f, "\x01\x02\x03 settings? no");
             // Appending to a copy of the path gives settings.db-wal beside the file, the name
             // under which SQLite looks for the log.
             WriteFile(fs::path(f) += "-wal", "leftover log bytes");
         }},
        {"someone else's database",
         [](const fs::path& f) { MakeDatabase(f, "CREATE TABLE scores (name, points);"); }},
        {"our mark but the wrong table",
         [](const fs::path& f) {
             MakeDatabase(f, "PRAGMA application_id = 1416588356; PRAGMA user_version = 1;"
                             "CREATE TABLE settings (name TEXT, data BLOB);");
         }},
        {"a store cut short",
         [](const fs::path& f) {
             {
                 // The inner block closes the store before the cut, because SQLite folds the log
                 // into the main file when the last connection closes. 2000 values of 100 bytes
                 // make about 200 kB, so halving the file takes many data pages with it.
                 SqliteSettingsStore store(f);
                 for (int i = 0; i < 2000; ++i)
                     store.SetString("key" + std::to_string(i), std::string(100, 'v'));
             }
             fs::resize_file(f, fs::file_size(f) / 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "settings.db";
        c.make(file);
        const std::string original = ReadFile(file);
        const bool hadWal = fs::exists(fs::path(file) += "-wal");
        const std::string originalWal = hadWal ? ReadFile(fs::path(file) += "-wal") : "";

        // Created after the file is made, so only the openings are logged, and kept until the end
        // of the round, so a second report from the reopening would raise the count above 1.
        LogCapture log;
        {
            // Closed at the end of this block, which commits SaveCoin without a Flush before the
            // folder is examined and the store reopened.
            auto store = OpenSettingsStore(dir.path());
            ASSERT_NE(dynamic_cast<SqliteSettingsStore*>(store.get()), nullptr) << "a fresh file, not memory";
            // The shortened store did hold key1; it must be gone here, as nothing is salvaged from
            // a damaged file.
            EXPECT_EQ(store->GetInt("key1", -1), -1);
            EXPECT_FALSE(store->HasKey("key1"));
            store->SetInt("SaveCoin", 5);
        }
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("ERROR"), std::string::npos);
        EXPECT_NE(log.lines()[0].find("settings.db.broken-"), std::string::npos) << log.lines()[0];

        std::vector<fs::path> aside = BrokenFiles(dir.path());
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(ReadFile(aside[0]), original) << "kept aside untouched";
        // Opening a WAL-mode file for its check makes an empty log; a log that was there moves along intact.
        ASSERT_LE(aside.size(), 2u);
        if (hadWal) {
            ASSERT_EQ(aside.size(), 2u);
        }
        if (aside.size() == 2) {
            EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");
            EXPECT_EQ(ReadFile(aside[1]), originalWal);
        }

        // Opening the same folder again must accept the fresh file: SaveCoin is there, nothing
        // more is logged and no further file is set aside.
        auto again = OpenSettingsStore(dir.path());
        EXPECT_EQ(again->GetInt("SaveCoin"), 5) << "the fresh store is the one used from now on";
        EXPECT_EQ(log.lines().size(), 1u) << "reported once";
        EXPECT_EQ(BrokenFiles(dir.path()).size(), aside.size());
    }
}

TEST(SettingsStoreTest, WhenNoFileCanBeMadeTheStoreLivesInMemory) {
    TempDir dir;
    // With a plain file as its parent, occupied/data cannot be created as a folder.
    WriteFile(dir / "occupied", "a file where the data folder should be");
    // /proc/self is a folder nobody can create files in, not even root.
    for (const fs::path& dataDir : {dir / "occupied" / "data", fs::path("/proc/self")}) {
        SCOPED_TRACE(dataDir.string());
        LogCapture log;
        auto store = OpenSettingsStore(dataDir);
        ASSERT_NE(dynamic_cast<MemorySettingsStore*>(store.get()), nullptr);
        store->SetInt("SaveCoin", 9);
        // A flush has no file to write to here, yet it must not lose the value.
        store->Flush();
        EXPECT_EQ(store->GetInt("SaveCoin"), 9);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("in memory"), std::string::npos) << log.lines()[0];
    }
}

// A store the player cannot write (its files made read-only) is not damaged: it stays where it is, the
// game plays on a copy in memory with the progress it holds, and the log says so. Root writes anything,
// so as root the opening runs in a child that has become the unprivileged "nobody" first.
TEST(SettingsStoreTest, AStoreThatCannotBeWrittenIsReadAsACopyAndLeftInPlace) {
    TempDir dir;
    TempDir logs;
    const fs::path file = dir / "settings.db";
    const std::vector<fs::path> files = {file, fs::path(file) += "-wal", fs::path(file) += "-shm"};
    {
        // What a game stopped mid-session leaves: the last flushed values still only in the WAL.
        TempDir live;
        // Stays open while its files are copied. Closing it would move the log into the main file
        // and delete -wal and -shm, and the copy would no longer look like a session cut off.
        SqliteSettingsStore store(live / "settings.db");
        store.SetInt("SaveCoin", 1250);
        store.SetString("SaveBodyHero", "004");
        store.Flush();
        for (const fs::path& f : files)
            fs::copy_file(live / f.filename().string(), f);
    }
    std::vector<std::string> before;
    for (const fs::path& f : files) {
        before.push_back(ReadFile(f));
        fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    // Folders anyone may write: what is refused is the store's files, not a place to put others.
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(logs.path(), fs::perms::all);
    const fs::path logFile = logs / "log.txt";

    // The statement runs in a child process, so the change of user and the opened log stay out of
    // the test process. Leaving by _Exit skips destructors, so the child's copies of the TempDir
    // objects do nothing to folders the parent still examines.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
                // The condition tries setgid first, as a process that has given up root can no
                // longer change its group. Code 3 keeps this failure apart from 1, which stands
                // for lost values or a store that does not take new ones.
                std::fputs("cannot become nobody\n", stderr);
                std::_Exit(3);
            }
            Log::OpenFile(logFile);
            auto store = OpenSettingsStore(dir.path());
            const bool kept = store->GetInt("SaveCoin") == 1250 && store->GetString("SaveBodyHero") == "004";
            store->SetInt("SaveCoin", 1300); // the session plays on in memory
            const bool playable = store->GetInt("SaveCoin") == 1300;
            store->Flush();
            std::fprintf(stderr, "kept %d playable %d\n", kept, playable);
            std::_Exit(kept && playable ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "kept 1 playable 1");

    EXPECT_TRUE(BrokenFiles(dir.path()).empty()) << "nothing is moved aside";
    for (std::size_t i = 0; i < 2; ++i) // the shared-memory index is SQLite's to rebuild
        EXPECT_TRUE(ReadFile(files[i]) == before[i]) << files[i] << " changed";
    const std::string log = ReadFile(logFile);
    EXPECT_NE(log.find("cannot be written"), std::string::npos) << log;
    EXPECT_NE(log.find("copy in memory"), std::string::npos) << log;
    // A store that is merely read-only is not reported as an error, unlike the damaged files
    // above, whose log line carries ERROR.
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}
