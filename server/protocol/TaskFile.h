#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace tolvane::server {

// A task file holds one record per line, exactly as the game reads it: six fields make a mission, five
// a challenge. Blank lines and lines starting with "#" are ignored; a line ending in "\r" is taken
// without it.
struct TaskFileLineProblem {
    std::size_t line = 0; // counted from 1
    std::string text;
};

struct TaskFileContents {
    std::vector<std::string> missions;
    std::vector<std::string> challenges;
    std::vector<TaskFileLineProblem> problems; // the lines that were skipped, and why
};

TaskFileContents ReadTaskFile(std::istream& in);

} // namespace tolvane::server
