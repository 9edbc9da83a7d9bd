/*
 * Turns the program's arguments into a Command or into one error text, and prints nothing itself.
 * ParseCommandLine walks the arguments once, storing options in the Command and setting other
 * words aside; after the walk those words choose the command, so options may stand before or after
 * it. The small readers return empty for text they refuse, and the first problem ends the parse
 * through Fail. Defaults that depend on other options are filled in last.
 */
#include "app/CommandLine.h"

#include "http/UsableCores.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <vector>

namespace tolvane::server {

namespace {

// from_chars must use up the whole text: "12x" stops at the x and is refused, as are "", "+5" and
// numbers too big for 64 bits. "-5" is read, so callers check the range themselves.
std::optional<std::int64_t> ReadWhole(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Like ReadWhole, but takes fractions and exponents such as "0.5" or "1e3" and refuses numbers
// below zero.
std::optional<double> ReadNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// "HOST:PORT" or "[IPv6]:PORT".
bool ReadListen(std::string_view text, HttpSettings& http) {
    std::string_view host;
    std::string_view port;
    if (text.starts_with('[')) {
        // The brackets keep the address's own colons apart from the port's: in "[::1]:8080" close
        // is 4, so the host is "::1" and the port starts at index 6.
        const auto close = text.find("]:");
        if (close == std::string_view::npos) return false;
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else {
        // The last colon splits, so whatever stands before it belongs to the host.
        const auto colon = text.rfind(':');
        if (colon == std::string_view::npos) return false;
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    const auto number = ReadWhole(port);
    // Port 0 passes, as it asks for a free port. ":8080" fails for its empty host, and
    // "localhost:" because ReadWhole refuses empty text.
    if (host.empty() || !number || *number < 0 || *number > 65535) return false;
    // Written after all checks, so a refused text leaves the settings as they were.
    http.host = std::string(host);
    http.port = static_cast<int>(*number);
    return true;
}

// "/" and "" mean the root; otherwise one leading "/" and no trailing one.
std::optional<std::string> ReadPrefix(std::string_view text) {
    std::string prefix(text);
    // Characters with a meaning of their own in a URL, such as "%", "?" and "#", are refused, as
    // are blanks. Empty text passes and means the root.
    const bool plain = std::all_of(prefix.begin(), prefix.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' ||
               c == '-' || c == '_' || c == '.' || c == '~';
    });
    if (!plain) return std::nullopt;
    while (prefix.ends_with('/'))
        prefix.pop_back();
    // "scores/" has become "scores" and now becomes "/scores"; "/" has become empty and stays so,
    // which lets the prefix be put directly before a path starting with "/".
    if (!prefix.empty() && !prefix.starts_with('/')) prefix.insert(prefix.begin(), '/');
    return prefix;
}

// Seconds, fractions allowed: above zero and at most an hour.
std::optional<std::chrono::milliseconds> ReadSeconds(std::string_view text) {
    const auto seconds = ReadNumber(text);
    if (!seconds || *seconds <= 0 || *seconds > 3600) return std::nullopt;
    // The cast cuts off fractions: 2.5 gives 2500 ms, but 0.0004 would give 0, so the result is
    // raised to 1 ms to stay above zero.
    return std::chrono::milliseconds(std::max<std::int64_t>(1, static_cast<std::int64_t>(*seconds * 1000)));
}

std::size_t DefaultThreads() {
    // 1 core gives 16 threads, 8 give 32, and 100 are held at 256.
    return std::clamp<std::size_t>(UsableCores() * 4, 16, 256);
}

ParsedCommandLine Fail(std::string error) {
    return ParsedCommandLine{std::nullopt, std::move(error)};
}

} // namespace

// The defaults and ranges quoted here are plain text, so a change to DefaultThreads or to the
// limits in ParseCommandLine has to be repeated here.
std::string UsageText() {
    return R"(tolvane-score-server: the score server of Tolvane Dash.

Usage:
  tolvane-score-server --db DB [--listen HOST:PORT] [options]   serve the game's scripts
  tolvane-score-server import-tasks FILE --db DB                 load missions and challenges
  tolvane-score-server seed-players COUNT --db DB [--seed N]     add COUNT made-up players (load tests)
  tolvane-score-server --help

DB is sqlite:PATH (created on first start) or a postgresql:// address.

Serve options:
  --listen HOST:PORT     where to listen (default 127.0.0.1:8080; port 0 picks a free one)
  --threads N            worker threads, which run the scripts and wait for the database
                         (default: four per usable core, 16 to 256)
  --io-threads N         threads that read and write the connections (default: one per core
                         this process may use, which taskset or a cpuset can narrow)
  --db-connections N     database connections (default: one per worker thread, at most 32)
  --sqlite-cache-mb N    SQLite's page cache for folding posts into the file, in MiB (default 64)
  --max-connections N    connections open at once; past it a client gets 503 Busy (default 4096)
  --header-timeout S     seconds a request's headers may take to arrive (default 10)
  --body-timeout S       seconds its body may take after the headers (default 10)
  --idle-timeout S       seconds a kept-alive connection may wait for its next request (default 5)
  --prefix /PATH         serve the scripts under /PATH/ instead of /
  --rate-limit N         requests per second allowed to one client address (default 50; 0: no limit)
  --rate-burst N         requests one address may send at once (default 200)
  --quiet                no request log

A task file holds one record per line as the game reads it: six fields make a mission, five a
challenge; "#" starts a comment line. Bad lines are reported with their numbers and skipped; each kind
found in the file replaces the stored set of that kind.
)";
}

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
    Command command;
    // Set before the loop so that --threads can replace it.
    command.http.threads = DefaultThreads();
    std::vector<std::string_view> positional;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> inlineValue;
        if (arg.starts_with("--")) {
            // Splits at the first "=", so "--db=sqlite:a=b" keeps "sqlite:a=b" whole. Words
            // without "--" are not split, which leaves a task file's name intact.
            if (const auto equals = arg.find('='); equals != std::string_view::npos) {
                inlineValue = arg.substr(equals + 1);
                arg = arg.substr(0, equals);
            }
        }
        // Taking the next argument moves i past it, so a branch must call this no more than once.
        // "--db=" yields an empty value and does not reach for the next argument.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };

        if (arg == "--help" || arg == "-h") {
            command.kind = CommandKind::help;
            // Returns at once, so help works without --db and whatever follows it is not looked
            // at.
            return ParsedCommandLine{command, {}};
        } else if (arg == "--quiet") {
            command.quiet = true;
        } else if (arg == "--db") {
            const auto v = value();
            if (!v || v->empty()) return Fail("--db needs a value");
            command.db = std::string(*v);
        } else if (arg == "--listen") {
            const auto v = value();
            if (!v || !ReadListen(*v, command.http)) return Fail("--listen takes HOST:PORT");
        } else if (arg == "--threads" || arg == "--db-connections") {
            const auto v = value();
            const auto n = v ? ReadWhole(*v) : std::nullopt;
            // The lower bound of 1 also keeps 0 free in dbConnections to mean "not given", which
            // the last step relies on.
            if (!n || *n < 1 || *n > 1024) return Fail(std::string(arg) + " takes a number from 1 to 1024");
            (arg == "--threads" ? command.http.threads : command.dbConnections) =
                static_cast<std::size_t>(*n);
        } else if (arg == "--sqlite-cache-mb") {
            const auto v = value();
            const auto n = v ? ReadWhole(*v) : std::nullopt;
            if (!n || *n < 1 || *n > 65536) return Fail("--sqlite-cache-mb takes a number from 1 to 65536");
            // Here too a given value is at least 1, so 0 still stands for the store's default.
            command.sqliteCacheMiB = *n;
        } else if (arg == "--io-threads") {
            const auto v = value();
            const auto n = v ? ReadWhole(*v) : std::nullopt;
            if (!n || *n < 1 || *n > 1024) return Fail("--io-threads takes a number from 1 to 1024");
            command.http.ioThreads = static_cast<std::size_t>(*n);
        } else if (arg == "--max-connections") {
            const auto v = value();
            const auto n = v ? ReadWhole(*v) : std::nullopt;
            if (!n || *n < 1 || *n > 1'000'000)
                return Fail("--max-connections takes a number from 1 to 1000000");
            // The range was checked while the number was signed; a negative one would turn huge in
            // this cast.
            command.http.maxConnections = static_cast<std::size_t>(*n);
        } else if (arg == "--header-timeout" || arg == "--body-timeout" || arg == "--idle-timeout") {
            const auto v = value();
            const auto timeout = v ? ReadSeconds(*v) : std::nullopt;
            if (!timeout) return Fail(std::string(arg) + " takes seconds above 0, at most 3600");
            (arg == "--header-timeout" ? command.http.headerTimeout
             : arg == "--body-timeout" ? command.http.bodyTimeout
                                       : command.http.idleTimeout) = *timeout;
        } else if (arg == "--prefix") {
            const auto v = value();
            auto prefix = v ? ReadPrefix(*v) : std::nullopt;
            if (!prefix) return Fail("--prefix takes a path such as /scores");
            command.http.prefix = std::move(*prefix);
        } else if (arg == "--rate-limit" || arg == "--rate-burst") {
            const auto v = value();
            const auto n = v ? ReadNumber(*v) : std::nullopt;
            // Fractions are fine, so a limit of 0.5 allows one request in two seconds; a limit of
            // 0 switches limiting off.
            if (!n) return Fail(std::string(arg) + " takes a number of 0 or more");
            (arg == "--rate-limit" ? command.http.ratePerSecond : command.http.rateBurst) = *n;
        } else if (arg == "--seed") {
            const auto v = value();
            const auto n = v ? ReadWhole(*v) : std::nullopt;
            if (!n || *n < 0) return Fail("--seed takes a whole number");
            // Read as a signed number, so the largest seed is 2^63 - 1.
            command.seed = static_cast<std::uint64_t>(*n);
        } else if (arg.starts_with("-") && arg.size() > 1) {
            // A lone "-" is not an option and goes to the positional words. "seed-players -5" ends
            // here, before its count is read.
            return Fail("unknown option " + std::string(arg));
        } else {
            positional.push_back(arg);
        }
    }

    if (!positional.empty() && positional[0] == "import-tasks") {
        if (positional.size() != 2) return Fail("import-tasks takes one FILE");
        command.kind = CommandKind::importTasks;
        command.taskFile = std::string(positional[1]);
    } else if (!positional.empty() && positional[0] == "seed-players") {
        // A missing or surplus word leaves count empty, so it gets the same message as a bad
        // number.
        const auto count = positional.size() == 2 ? ReadWhole(positional[1]) : std::nullopt;
        if (!count || *count < 1) return Fail("seed-players takes a COUNT above zero");
        command.kind = CommandKind::seedPlayers;
        command.playerCount = *count;
    } else if (!positional.empty() && !(positional.size() == 1 && positional[0] == "serve")) {
        // No word at all and a single "serve" both keep the default kind, serve.
        return Fail("unexpected argument " + std::string(positional[0]));
    }
    // Checked after the command words, so a mistyped command is reported before a missing
    // database.
    if (command.db.empty()) return Fail("--db is required (sqlite:PATH or a postgresql:// address)");
    // Done after the loop so that --threads counts wherever it stands: 8 threads give 8
    // connections, 100 give 32.
    if (command.dbConnections == 0) command.dbConnections = std::min<std::size_t>(command.http.threads, 32);
    return ParsedCommandLine{command, {}};
}

} // namespace tolvane::server
