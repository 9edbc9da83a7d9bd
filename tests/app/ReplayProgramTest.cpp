// Records sessions with the real program and plays them back with it.
#include "GameProcess.h"
#include "platform/image/DecodeImage.h"
#include "platform/store/Sqlite.h"
#include "TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace testing_support::game;

namespace {

const std::string kLang = "en_US.UTF-8";

// Everything the settings store holds, one "key=type=value" line each, in key order.
std::string StoreContents(const std::filesystem::path& dataDir) {
    engine::sqlite::Database db(dataDir / "settings.db", engine::sqlite::Database::Access::ReadOnly);
    return db.QueryText(
        "SELECT group_concat(line, char(10)) FROM (SELECT key || '=' || type || '=' || value AS "
        "line FROM settings ORDER BY key)");
}

// A replay starts from the data folder it is given: the same device identifier as the session had.
void SameDevice(const testing_support::TempDir& from, const testing_support::TempDir& to) {
    std::filesystem::copy_file(from / "device-id", to / "device-id");
}

std::string WithoutLinesStarting(const std::string& text, const std::string& start) {
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) != 0) out += line + "\n";
    return out;
}

int LinesStarting(const std::string& text, const std::string& start) {
    int count = 0;
    for (std::size_t at = text.find("\n" + start); at != std::string::npos;
         at = text.find("\n" + start, at + 1))
        ++count;
    return count;
}

std::filesystem::path FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path != nullptr ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const auto candidate = std::filesystem::path(dir) / name;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

auto ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return engine::DecodeImage(bytes);
}

} // namespace

// Two minutes of the autopilot recorded headless. The replay, with no autopilot pressing anything, prints
// the same runs and leaves the same saved store; the same file without its key presses plays another game,
// and the replay says when it stopped following the recording. A session in which a run ends (the
// autopilot declines the continue with a tap straight on the dialog, and the score is saved) covers the
// most; how soon the autopilot crashes changes with every change to the game, so the first of a few seeds
// that gives one is taken, and the checks that need an ended run are made when there is one.
TEST(ReplayProgramTest, AnAutopilotSessionReplaysToTheSameRunsAndSavedStore) {
    testing_support::TempDir recorded;
    testing_support::TempDir replayed;
    testing_support::TempDir keyless;
    const auto session = recorded / "session.rec";
    std::string runs;
    std::string seed;
    for (const char* candidate : {"14", "10", "7"}) {
        seed = candidate;
        std::filesystem::remove_all(recorded.path());
        std::filesystem::create_directories(recorded.path());
        ASSERT_EQ(RunGame({"--headless", "--bot", "--seconds", "120", "--seed", seed, "--data-dir",
                           recorded.path().string(), "--record", session.string()},
                          kLang, {}, recorded / "stderr.txt", recorded / "runs.txt"),
                  0)
            << ReadFile(recorded / "stderr.txt");
        runs = ReadFile(recorded / "runs.txt");
        if (runs.find("run 2:") != std::string::npos) break;
    }
    const bool runEnded = runs.find("run 2:") != std::string::npos;
    ASSERT_NE(runs.find("run 1:"), std::string::npos) << runs;
    const std::string text = ReadFile(session);
    EXPECT_EQ(text.rfind("tolvane-dash replay 1\nseed " + seed + "\nplayer autopilot\nclock ", 0), 0u)
        << text.substr(0, 200);
    EXPECT_NE(text.find("\nend 7200\n"), std::string::npos);
    EXPECT_NE(text.find("\nkey "), std::string::npos);

    std::ofstream(keyless / "session.rec") << WithoutLinesStarting(text, "key ");
    SameDevice(recorded, replayed);
    SameDevice(recorded, keyless);
    const pid_t replay =
        StartGame({"--headless", "--replay", session.string(), "--data-dir", replayed.path().string()}, kLang,
                  {}, replayed / "stderr.txt", replayed / "runs.txt");
    const pid_t other = StartGame(
        {"--headless", "--replay", (keyless / "session.rec").string(), "--data-dir", keyless.path().string()},
        kLang, {}, keyless / "stderr.txt", keyless / "runs.txt");
    ASSERT_EQ(WaitGame(replay), 0) << ReadFile(replayed / "stderr.txt");
    ASSERT_EQ(WaitGame(other), 0) << ReadFile(keyless / "stderr.txt");

    EXPECT_EQ(ReadFile(replayed / "runs.txt"), runs);
    const std::string store = StoreContents(recorded.path());
    if (runEnded) {
        // The ended run's score was saved as the new best (a new device starts from 100).
        EXPECT_NE(store.find("SaveScore=string="), std::string::npos) << store;
        EXPECT_EQ(store.find("SaveScore=string=100\n"), std::string::npos) << store;
    }
    EXPECT_EQ(StoreContents(replayed.path()), store);
    EXPECT_EQ(ReadFile(replayed / "tolvane-dash.log").find("no longer follows"), std::string::npos);

    EXPECT_NE(ReadFile(keyless / "runs.txt"), runs);
    EXPECT_NE(ReadFile(keyless / "tolvane-dash.log").find("the autopilot would press other keys than it did"),
              std::string::npos);
}

TEST(ReplayProgramTest, ARecordingThatCannotBePlayedStopsWithTheReason) {
    testing_support::TempDir data;
    const std::string header = "tolvane-dash replay 1\nseed 7\nplayer person\nclock 2026 12 23 9 0 0\n";
    const struct {
        std::string name;
        std::optional<std::string> text; // none: there is no such file
        std::string says;
    } cases[] = {
        {"missing.rec", std::nullopt, "cannot read"},
        {"folder.rec", std::nullopt, "is a folder, not a recording"},
        {"newer.rec", "tolvane-dash replay 7\nseed 7\n", "line 1: unknown version 7"},
        {"damaged.rec", header + "frame 0.0166\ndown 0 1e40 5\n", "line 6: bad finger position"},
        {"cut.rec", header + "frame 0.0166\nkey le", "line 6: cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = data / c.name;
        if (c.text) std::ofstream(file) << *c.text;
        if (c.name == "folder.rec") std::filesystem::create_directory(file);
        const auto folder = data / ("data-" + c.name);
        EXPECT_EQ(RunGame({"--headless", "--replay", file.string(), "--data-dir", folder.string()}, kLang, {},
                          data / "stderr.txt"),
                  2);
        const std::string err = ReadFile(data / "stderr.txt");
        EXPECT_EQ(err.rfind("tolvane-dash: --replay: ", 0), 0u) << err;
        EXPECT_NE(err.find(file.string()), std::string::npos) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_FALSE(std::filesystem::exists(folder)) << "nothing started";
    }
    EXPECT_EQ(RunGame({"--headless", "--record", (data / "no-folder" / "x.rec").string(), "--data-dir",
                       data.path().string()},
                      kLang, {}, data / "stderr.txt"),
              2);
    EXPECT_NE(ReadFile(data / "stderr.txt").find("tolvane-dash: --record: cannot write the recording to"),
              std::string::npos);
}

// The autopilot plays 20 s in a window at a fixed step, recorded, with a picture every 10 s and the last
// frame when the time is up; played back headless it gives the same runs and the same saved store.
TEST(ReplayProgramTest, AWindowedSessionAtAFixedStepReplaysHeadless) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // The sanitizer build draws with Mesa's slowest software rasteriser (the fast one deadlocks with the
    // leak checker's unwinder): twenty seconds of the game take it minutes. The release build runs this.
    GTEST_SKIP() << "twenty seconds of drawn game are too slow for the sanitizer build's rasteriser";
#endif
#endif
    std::vector<std::string> launcher;
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        const auto xvfb = FindProgram("xvfb-run");
        if (xvfb.empty())
            GTEST_SKIP() << "no display and no xvfb-run to make one (scripts/setup.sh installs it)";
        launcher = {xvfb.string(), "-a", "-s", "-screen 0 1080x1920x24"};
    }
    testing_support::TempDir recorded;
    testing_support::TempDir replayed;
    const auto session = recorded / "session.rec";
    const auto shots = recorded / "shots";
    ASSERT_EQ(RunGame({"--bot", "--record", session.string(), "--fixed-step", "--seconds", "20", "--seed",
                       "7", "--size", "360x640", "--screenshot-every", "10", shots.string(), "--screenshot",
                       (recorded / "last.png").string(), "--data-dir", recorded.path().string()},
                      kLang, {}, recorded / "stderr.txt", recorded / "runs.txt", launcher),
              0)
        << ReadFile(recorded / "stderr.txt");
    const std::string text = ReadFile(session);
    EXPECT_NE(text.find("\nsize 360 640\n"), std::string::npos);
    EXPECT_NE(text.find("\nend 1200\n"), std::string::npos) << "20 s of 1/60 s frames";
    EXPECT_EQ(LinesStarting(text, "frame "), 1200);
    EXPECT_EQ(LinesStarting(text, "frame 0.016666668\n"), 1200) << "every frame is exactly 1/60 s";

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"frame-000001.png", "frame-000600.png", "frame-001200.png"}));
    for (const auto& picture : {shots / "frame-000600.png", recorded / "last.png"}) {
        const auto image = ReadPng(picture);
        ASSERT_TRUE(image) << picture;
        EXPECT_EQ(image->width, 360);
        EXPECT_EQ(image->height, 640);
    }

    SameDevice(recorded, replayed);
    ASSERT_EQ(RunGame({"--headless", "--replay", session.string(), "--data-dir", replayed.path().string()},
                      kLang, {}, replayed / "stderr.txt", replayed / "runs.txt"),
              0)
        << ReadFile(replayed / "stderr.txt");
    const std::string runs = ReadFile(recorded / "runs.txt");
    EXPECT_NE(runs.find("run 1: distance "), std::string::npos) << runs;
    EXPECT_EQ(ReadFile(replayed / "runs.txt"), runs);
    EXPECT_EQ(StoreContents(replayed.path()), StoreContents(recorded.path()));
}
