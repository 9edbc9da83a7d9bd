#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/log/Log.h"

// Sends the engine's log lines to a file for the scope's lifetime, so a test can read what was reported.
class LogCapture {
public:
    LogCapture() : dir_("tolvane-log") { engine::Log::OpenFile(dir_ / "log.txt"); }
    ~LogCapture() { engine::Log::CloseFile(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::ifstream in(dir_ / "log.txt");
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }

private:
    testing_support::TempDir dir_;
};
