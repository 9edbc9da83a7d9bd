// Starts the real program headless, as a player's machine or a bot would, and reads what it saved.
#include "core/SaveLoadData.h"
#include "GameProcess.h"
#include "platform/image/DecodeImage.h"
#include "platform/store/OpenSettingsStore.h"
#include "TempDir.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <signal.h>
#include <sstream>
#include <thread>

using namespace testing_support::game;

TEST(ProgramTest, HelpListsTheOptions) {
    // --help prints and exits 0 without touching any data folder.
    EXPECT_EQ(RunGame({"--help"}, "en_US.UTF-8"), 0);
    EXPECT_EQ(RunGame({"--no-such-option"}, "en_US.UTF-8"), 2);
}

TEST(ProgramTest, RefusesLimitsThatNeverEndAndAFolderAsConfig) {
    testing_support::TempDir data;
    const std::vector<std::vector<std::string>> bad = {
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "-1"},
        {"--frames", "-5"},
        {"--config", data.path().string()},
    };
    for (const auto& flags : bad) {
        std::vector<std::string> args = {"--headless", "--data-dir", data.path().string()};
        args.insert(args.end(), flags.begin(), flags.end());
        EXPECT_EQ(RunGame(args, "en_US.UTF-8", {}, data / "stderr.txt"), 2) << flags[0] << " " << flags[1];
        EXPECT_NE(ReadFile(data / "stderr.txt").find("tolvane-dash: " + flags[0]), std::string::npos)
            << ReadFile(data / "stderr.txt");
    }
}

TEST(ProgramTest, HelpSaysHeadlessSecondsAreGameTime) {
    testing_support::TempDir data;
    // --help writes to stdout; the text itself comes from the same place as the one shown on a bad flag.
    ASSERT_EQ(RunGame({"--seconds"}, "en_US.UTF-8", {}, data / "stderr.txt"), 2);
    EXPECT_NE(ReadFile(data / "stderr.txt").find("headless: game time"), std::string::npos)
        << ReadFile(data / "stderr.txt");
}

TEST(ProgramTest, ConfigLinesWithoutAKnownKeyAreReportedWithTheirLine) {
    testing_support::TempDir data;
    const auto config = data / "game.conf";
    std::ofstream(config)
        << "score.server = http://127.0.0.1:1\n = http://nowhere\nscore.sever = http://typo\n";
    ASSERT_EQ(RunGame({"--headless", "--frames", "1", "--data-dir", data.path().string(), "--config",
                       config.string()},
                      "en_US.UTF-8"),
              0);
    const std::string log = ReadFile(data / "tolvane-dash.log");
    EXPECT_NE(log.find("WARN config file " + config.string() + " line 2: no key"), std::string::npos) << log;
    EXPECT_NE(log.find("WARN config file " + config.string() + " line 3: unknown key \"score.sever\""),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("line 1"), std::string::npos) << log;
}

TEST(ProgramTest, ALogFileThatCannotBeOpenedIsReportedAndTheLogGoesToStderr) {
    testing_support::TempDir data;
    std::filesystem::create_directory(data / "tolvane-dash.log"); // not even root can append to a folder
    ASSERT_EQ(RunGame({"--headless", "--frames", "3", "--data-dir", data.path().string()}, "en_US.UTF-8", {},
                      data / "stderr.txt"),
              0);
    const std::string err = ReadFile(data / "stderr.txt");
    EXPECT_NE(err.find("cannot open the log file " + (data / "tolvane-dash.log").string()), std::string::npos)
        << err;
    EXPECT_NE(err.find("stopped after 3 frames"), std::string::npos) << err;
}

// Headless, a stop signal ends the frame under way, saves and logs as a window closed by the player does.
TEST(ProgramTest, HeadlessStopsCleanlyOnSigtermAndSigint) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        testing_support::TempDir data;
        const pid_t game = StartGame({"--headless", "--data-dir", data.path().string()}, "en_US.UTF-8");
        ASSERT_GT(game, 0);
        // Wait until the first scene has loaded the saved progress, so there is something to flush.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (ReadFile(data / "tolvane-dash.log").find("saved progress loaded") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        kill(game, signal);
        ASSERT_EQ(WaitGame(game), 0) << ReadFile(data / "tolvane-dash.log");

        const std::string log = ReadFile(data / "tolvane-dash.log");
        EXPECT_NE(
            log.find(std::string("stopped by ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT") + " after "),
            std::string::npos)
            << log;
        auto store = engine::OpenSettingsStore(data.path());
        EXPECT_EQ(store->GetInt("SaveTotalUseGame", 0), 1) << "the launch was saved";
    }
}

TEST(ProgramTest, HeadlessRunCountsLaunchesAndLogs) {
    testing_support::TempDir data;
    const std::vector<std::string> args = {"--headless", "--frames", "60", "--data-dir",
                                           data.path().string()};
    ASSERT_EQ(RunGame(args, "en_US.UTF-8"), 0);
    ASSERT_EQ(RunGame(args, "en_US.UTF-8"), 0);

    auto store = engine::OpenSettingsStore(data.path());
    EXPECT_EQ(store->GetInt("SaveTotalUseGame", 0), 2);
    const std::string log = ReadFile(data / "tolvane-dash.log");
    EXPECT_NE(log.find("stopped after 60 frames"), std::string::npos) << log;
}

TEST(ProgramTest, FirstStartOnAKoreanDeviceChoosesKorean) {
    testing_support::TempDir data;
    ASSERT_EQ(RunGame({"--headless", "--frames", "60", "--data-dir", data.path().string()}, "ko_KR.UTF-8"),
              0);

    auto store = engine::OpenSettingsStore(data.path());
    EXPECT_EQ(store->GetString("SaveSetLanguage"), "KR");
    const std::string checkCopy = store->GetString("SaveSetLanguagemh");
    ASSERT_FALSE(checkCopy.empty());
    const std::string deviceId = ReadFile(data / "device-id");
    ASSERT_GE(deviceId.size(), 5u);
    EXPECT_EQ(SaveLoadData::GiaiMaVigenere(checkCopy, deviceId.substr(0, 5)), "KR");
    EXPECT_EQ(store->GetString("SaveCheckLanguage"), "0");
}

TEST(ProgramTest, WindowDrawsRealFrames) {
    // SDL's offscreen driver gives a GL context without any display server.
    testing_support::TempDir data;
    const auto shot = data / "frame.png";
    ASSERT_EQ(RunGame({"--frames", "5", "--data-dir", data.path().string(), "--screenshot", shot.string()},
                      "en_US.UTF-8", {"SDL_VIDEODRIVER=offscreen"}),
              0);
    std::ifstream in(shot, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto image = engine::DecodeImage(bytes);
    ASSERT_TRUE(image) << "no screenshot was written";
    EXPECT_EQ(image->width, 480);
    EXPECT_EQ(image->height, 800);
    // The loading screen's interface covers the whole window: its sky runs from a deeper blue at the top
    // to a paler one at the bottom (rows of the image from the top).
    struct Expected {
        int x, y, r, g, b;
    };
    for (const Expected e : {Expected{0, 0, 92, 163, 242}, Expected{479, 0, 92, 163, 242},
                             Expected{0, 799, 179, 224, 255}, Expected{479, 799, 179, 224, 255}}) {
        const std::uint8_t* pixel =
            &image->rgba[(static_cast<std::size_t>(e.y) * 480 + static_cast<std::size_t>(e.x)) * 4];
        EXPECT_NEAR(pixel[0], e.r, 3) << e.x << ", " << e.y;
        EXPECT_NEAR(pixel[1], e.g, 3) << e.x << ", " << e.y;
        EXPECT_NEAR(pixel[2], e.b, 3) << e.x << ", " << e.y;
    }
}

// The autopilot plays run after run through the keys and the dialogs' buttons, one line per run, and a
// seeded game plays the same runs every time.
TEST(ProgramTest, TheAutopilotPlaysTheSameRunsForTheSameSeed) {
    testing_support::TempDir first;
    testing_support::TempDir second;
    for (const auto* data : {&first, &second}) {
        ASSERT_EQ(RunGame({"--headless", "--bot", "--seconds", "120", "--seed", "7", "--data-dir",
                           data->path().string()},
                          "en_US.UTF-8", {}, *data / "stderr.txt", *data / "runs.txt"),
                  0)
            << ReadFile(*data / "stderr.txt");
    }
    const std::string runs = ReadFile(first / "runs.txt");
    EXPECT_EQ(runs, ReadFile(second / "runs.txt"));

    const std::regex line(R"(run \d+: distance \d+, score \d+, coins \d+, power-ups (\d+), ended by .+)");
    std::istringstream lines(runs);
    std::string text;
    int count = 0;
    int powerUps = 0;
    while (std::getline(lines, text)) {
        std::smatch match;
        EXPECT_TRUE(std::regex_match(text, match, line)) << text;
        if (match.size() > 1) powerUps += std::stoi(match[1].str());
        EXPECT_EQ(text.rfind("run " + std::to_string(++count) + ":", 0), 0u) << text;
    }
    ASSERT_GE(count, 1) << runs;
    // A run covers ground and scores for it, and the autopilot goes for the power-ups on its way.
    EXPECT_EQ(runs.find("distance 0,"), std::string::npos) << runs;
    EXPECT_GT(powerUps, 0) << runs;
}
