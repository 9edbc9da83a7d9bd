#pragma once

#include "http/ScoreHttpServer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tolvane::server {

enum class CommandKind { serve, importTasks, seedPlayers, help };

struct Command {
    CommandKind kind = CommandKind::serve;
    std::string db;                // --db, required by every command but help
    HttpSettings http;             // serve
    std::size_t dbConnections = 0; // 0: as many as worker threads, at most 32
    std::int64_t sqliteCacheMiB = 0; // --sqlite-cache-mb; 0: the store's default
    bool quiet = false;            // serve without the request log
    std::string taskFile;          // import-tasks FILE
    std::int64_t playerCount = 0;  // seed-players COUNT
    std::uint64_t seed = 1;        // seed-players --seed
};

struct ParsedCommandLine {
    std::optional<Command> command;
    std::string error; // set when command is empty
};

// Reads the arguments after the program name.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args);

std::string UsageText();

} // namespace tolvane::server
