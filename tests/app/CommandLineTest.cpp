/*
 * Checks what the command line accepts, what it refuses and how settings from different sources
 * override each other. The parser tests pass argument lists to CommandLine::Parse, which gives
 * back options or, on failure, an empty result and a message in error. The AppConfig test loads
 * one key from a file, then from the environment, then sets it directly, and reads it after each
 * step. Files are made in a TempDir, so the tests need no prepared data.
 */
#include "app/CommandLine.h"

#include "platform/config/AppConfig.h"
#include "TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

using tolvane::CommandLine;

// Two lists are needed because some options exclude each other: --headless does not go with
// screenshots, nor --record with --replay, as the rejected combinations below show.
TEST(CommandLineTest, ParsesEveryOption) {
    std::string error;
    auto options = CommandLine::Parse({"--headless",
                                       "--data-dir",
                                       "d",
                                       "--config",
                                       "c.conf",
                                       "--lang",
                                       "ko_KR",
                                       "--frames",
                                       "60",
                                       "--seconds",
                                       "2.5",
                                       "--seed",
                                       "42",
                                       "--score-server",
                                       "http://127.0.0.1:1",
                                       "--size",
                                       "540x960",
                                       "--fixed-step",
                                       "--debug-overlay",
                                       "--record",
                                       "session.rec"},
                                      error);
    // Has to be an ASSERT: the lines below dereference the result, which must not happen when
    // parsing failed.
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->dataDir->string(), "d");
    EXPECT_EQ(options->configFile->string(), "c.conf");
    EXPECT_EQ(*options->language, "ko_KR");
    EXPECT_EQ(*options->frames, 60);
    EXPECT_DOUBLE_EQ(*options->seconds, 2.5);
    EXPECT_EQ(*options->seed, 42u);
    EXPECT_EQ(*options->scoreServer, "http://127.0.0.1:1");
    EXPECT_EQ(options->windowWidth, 540);
    EXPECT_EQ(options->windowHeight, 960);
    EXPECT_TRUE(options->fixedStep);
    EXPECT_TRUE(options->debugOverlay);
    EXPECT_EQ(options->recordFile->string(), "session.rec");

    // The same variable is assigned again, so the last two checks also show that headless and
    // debugOverlay do not carry over from the first call.
    options = CommandLine::Parse({"--replay", "session.rec", "--screenshot-every", "0.5", "shots",
                                  "--screenshot", "last.png", "--seconds", "20"},
                                 error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->replayFile->string(), "session.rec");
    EXPECT_DOUBLE_EQ(*options->screenshotEvery, 0.5);
    EXPECT_EQ(options->screenshotDir->string(), "shots");
    EXPECT_EQ(options->screenshot->string(), "last.png");
    EXPECT_FALSE(options->headless);
    EXPECT_FALSE(options->debugOverlay);
}

// Each row must fail on its own. Among the sizes, 4294967776 is 2^32 + 480, which would pass as
// 480 if it were cut to 32 bits, and 63 and 16385 probe the limits. 1e999 is too large for a
// double. Values with a leading space are refused, although C's number functions skip such spaces.
// --replay with --bot comes in both orders, since the order must not matter.
TEST(CommandLineTest, RejectsBadInput) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "ten"},
        {"--seconds", "x"},
        {"--seed", "1.5"},
        {"--size", "10x"},
        {"--bogus"},
        // A limit that is never reached would run the game forever.
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "-inf"},
        {"--seconds", "-0.5"},
        {"--seconds", "1e999"},
        {"--seconds", " 5"},
        {"--frames", "99999999999999999999"},
        {"--size", "0x0"},
        {"--size", "480"},
        {"--size", "x800"},
        {"--size", "480X800"},
        {"--size", "480x800x2"},
        {"--size", "-480x800"},
        {"--size", "63x800"},
        {"--size", "480x16385"},
        {"--size", "4294967776x800"},
        {"--size", " 480x800"},
        {"--screenshot-every", "0", "shots"},
        {"--screenshot-every", "-1", "shots"},
        {"--screenshot-every", "nan", "shots"},
        {"--screenshot-every", "1"},
        {"--record"},
        {"--replay"},
        // Combinations that cannot do what they say.
        {"--replay", "a.rec", "--bot"},
        {"--bot", "--replay", "a.rec"},
        {"--replay", "a.rec", "--seed", "7"},
        {"--replay", "a.rec", "--record", "a.rec"},
        {"--headless", "--screenshot", "x.png"},
        {"--screenshot-every", "1", "shots", "--headless"},
    };
    for (const auto& args : bad) {
        // Declared inside the loop, so a message left by an earlier row cannot satisfy the check
        // below.
        std::string error;
        std::string shown;
        for (const auto& arg : args)
            shown += arg + " ";
        EXPECT_FALSE(CommandLine::Parse(args, error)) << shown;
        // Looks only for "--", not for the exact flag, so the wording of a message may change as
        // long as some flag appears in it.
        EXPECT_NE(error.find("--"), std::string::npos) << shown << ": the message names the flag: " << error;
    }
}

// The path exists, so a test for existence alone would accept it; the parser must also tell a
// folder from a file.
TEST(CommandLineTest, AFolderIsNoConfigFile) {
    testing_support::TempDir dir;
    std::string error;
    EXPECT_FALSE(CommandLine::Parse({"--config", dir.path().string()}, error));
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
}

TEST(AppConfigTest, FlagsBeatEnvironmentWhichBeatsTheFile) {
    testing_support::TempDir dir;
    {
        // The inner block closes the stream, which writes the text out before LoadFile reads it.
        std::ofstream file(dir / "game.conf");
        // Covers a comment, a key with spaces around the equals sign, one without and a line with
        // no equals sign at all. The broken line is passed over and LoadFile still returns true.
        file << "# outside services\nscore.server = http://file:1\nasset.host=http://assets\nbroken line\n";
    }
    // Set before the file is loaded, yet the first Get still gives the file's value: the
    // environment counts only once LoadEnvironment is called.
    setenv("TOLVANE_SCORE_SERVER", "http://env:2", 1);
    engine::AppConfig config;
    EXPECT_TRUE(config.LoadFile(dir / "game.conf"));
    EXPECT_EQ(config.Get(engine::AppConfig::kScoreServer), "http://file:1");
    config.LoadEnvironment();
    EXPECT_EQ(config.Get(engine::AppConfig::kScoreServer), "http://env:2");
    // Loading the environment replaces the score server and leaves this key with its value from
    // the file.
    EXPECT_EQ(config.Get(engine::AppConfig::kAssetHost), "http://assets");
    config.Set(engine::AppConfig::kScoreServer, "http://flag:3");
    EXPECT_EQ(config.Get(engine::AppConfig::kScoreServer), "http://flag:3");
    EXPECT_FALSE(config.Find(engine::AppConfig::kPrivacyPage)) << "no built-in value";
    // The environment belongs to the whole process, so the variable is removed to keep it from
    // tests that run later.
    unsetenv("TOLVANE_SCORE_SERVER");
}
