// Starts the real program headless, as a player's machine or a bot would, and reads what it saved.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "core/SaveLoadData.h"
#include "platform/image/DecodeImage.h"
#include "platform/store/OpenSettingsStore.h"

extern char** environ;

namespace {

// Runs tolvane-dash with the given arguments, LANG and extra environment; returns its exit code (-1 if it
// could not run).
int RunGame(const std::vector<std::string>& args, const std::string& lang,
            const std::vector<std::string>& extraEnv = {}) {
    std::vector<std::string> argv = {TOLVANE_DASH_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    for (auto& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("LANG=", 0) == 0 || entry.rfind("LC_", 0) == 0 || entry.rfind("TOLVANE_", 0) == 0) continue;
        env.push_back(entry);
    }
    env.push_back("LANG=" + lang);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawn(&pid, argp[0], nullptr, nullptr, argp.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(ProgramTest, HelpListsTheOptions) {
    // --help prints and exits 0 without touching any data folder.
    EXPECT_EQ(RunGame({"--help"}, "en_US.UTF-8"), 0);
    EXPECT_EQ(RunGame({"--no-such-option"}, "en_US.UTF-8"), 2);
}

TEST(ProgramTest, HeadlessRunCountsLaunchesAndLogs) {
    testing_support::TempDir data;
    const std::vector<std::string> args = {"--headless", "--frames", "60", "--data-dir", data.path().string()};
    ASSERT_EQ(RunGame(args, "en_US.UTF-8"), 0);
    ASSERT_EQ(RunGame(args, "en_US.UTF-8"), 0);

    auto store = engine::OpenSettingsStore(data.path());
    EXPECT_EQ(store->GetInt("SaveTotalUseGame", 0), 2);
    const std::string log = ReadFile(data / "tolvane-dash.log");
    EXPECT_NE(log.find("stopped after 60 frames"), std::string::npos) << log;
}

TEST(ProgramTest, FirstStartOnAKoreanDeviceChoosesKorean) {
    testing_support::TempDir data;
    ASSERT_EQ(RunGame({"--headless", "--frames", "60", "--data-dir", data.path().string()}, "ko_KR.UTF-8"), 0);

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
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = engine::DecodeImage(bytes);
    ASSERT_TRUE(image) << "no screenshot was written";
    EXPECT_EQ(image->width, 480);
    EXPECT_EQ(image->height, 800);
    // Nothing is drawn over the sky yet: every corner and the middle show the sky colour.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{479, 799}, std::pair{240, 400}}) {
        const std::uint8_t* pixel = &image->rgba[(static_cast<std::size_t>(y) * 480 + static_cast<std::size_t>(x)) * 4];
        EXPECT_NEAR(pixel[0], 140, 2);
        EXPECT_NEAR(pixel[1], 199, 2);
        EXPECT_NEAR(pixel[2], 242, 2);
    }
}
