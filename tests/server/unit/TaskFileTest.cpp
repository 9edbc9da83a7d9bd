/*
 * Checks that a task file is split into missions and challenges in file order, while faulty lines
 * are reported by number and do not stop the reading.
 */
#include "protocol/TaskFile.h"

#include <gtest/gtest.h>
#include <sstream>

namespace tolvane::server {
namespace {

TEST(TaskFile, KeepsGoodLinesInOrderAndNumbersTheBadOnes) {
    std::istringstream file("# missions of the spring event\n"
                            "S1;Spring;3;10;0;1500\r\n"
                            "\n"
                            "S2;Spring;4;5;x;2\n"
                            "W1;Spring;BLOOM;1;2,4\n"
                            "just some words\n"
                            "S3;Spring;5;5;2;1\n"
                            "S1;Spring;3;10;0;1500\n"
                            "W2;Spring;SUN NY;0;100,200\n");
    const auto contents = ReadTaskFile(file);
    EXPECT_EQ(contents.missions, (std::vector<std::string>{"S1;Spring;3;10;0;1500", "S3;Spring;5;5;2;1"}));
    EXPECT_EQ(contents.challenges, (std::vector<std::string>{"W1;Spring;BLOOM;1;2,4"}));
    ASSERT_EQ(contents.problems.size(), 4u);
    EXPECT_EQ(contents.problems[0].line, 4u);
    EXPECT_EQ(contents.problems[1].line, 6u);
    EXPECT_EQ(contents.problems[2].line, 8u);
    EXPECT_EQ(contents.problems[2].text, "repeats line 2");
    EXPECT_EQ(contents.problems[3].line, 9u);
}

} // namespace
} // namespace tolvane::server
