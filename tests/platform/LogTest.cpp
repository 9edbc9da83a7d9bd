/*
 * Writes lines through the log, reads the file back, and checks that opening an oversized log
 * moves it to a name ending in ".old" and starts a new one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "platform/log/Log.h"

using engine::Log;

namespace {
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(LogTest, LinesGoToTheFileAndALongLogMovesAside) {
    testing_support::TempDir dir;
    const auto file = dir / "game.log";
    Log::SetStderr(false);
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Info("first line");
    Log::Error("second line");
    Log::CloseFile();
    const std::string text = Read(file);
    EXPECT_NE(text.find(" INFO first line\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" ERROR second line\n"), std::string::npos) << text;

    {
        std::ofstream grow(file, std::ios::app);
        // Makes the closed file 1100 * 1024 = 1,126,400 characters longer, a little over 1 MiB. It
        // is the next OpenFile that moves the old text aside, before the new line is written.
        grow << std::string(1100 * 1024, 'x') << "\n";
    }
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Info("after the move");
    Log::CloseFile();
    Log::SetStderr(true);
    EXPECT_NE(Read(file.string() + ".old").find("first line"), std::string::npos);
    EXPECT_EQ(Read(file).find("first line"), std::string::npos);
    EXPECT_NE(Read(file).find("after the move"), std::string::npos);
}
