#include "app/Commands.h"

#include "app/DescriptorLimit.h"
#include "app/SignalWatch.h"
#include "http/RequestLog.h"
#include "http/ScoreHttpServer.h"
#include "protocol/DailyChoice.h"
#include "protocol/DefaultTasks.h"
#include "protocol/ScoreService.h"
#include "protocol/TaskFile.h"
#include "storage/OpenStore.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <random>

namespace tolvane::server {

namespace {

// A new database starts with the default missions and challenges.
void SeedDefaultTasks(ScoreStore& store) {
    store.SeedTasksIfEmpty(TaskKind::mission, DefaultMissions());
    store.SeedTasksIfEmpty(TaskKind::challenge, DefaultChallenges());
}

// Room for every connection the limit allows, and a word when the machine allows fewer (accepting then
// fails and is retried).
void MakeRoomForConnections(std::size_t maxConnections, std::ostream& err) {
    constexpr std::size_t kSpare = 256; // database, log, listening socket
    const std::size_t wanted = maxConnections + kSpare;
    const std::size_t allowed = RaiseDescriptorLimit(wanted);
    if (allowed < wanted) {
        err << fmt::format(
            "tolvane-score-server: only {} open files allowed; --max-connections {} needs {}\n",
            allowed, maxConnections, wanted);
    }
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int RunServe(const Command& command, std::ostream& out, std::ostream& err) {
    // A client that hangs up in the middle of a reply must not take the server with it.
    std::signal(SIGPIPE, SIG_IGN);
    MakeRoomForConnections(command.http.maxConnections, err);
    std::unique_ptr<ScoreHttpServer> server;
    std::mutex serverMutex;
    bool stopRequested = false;
    // Before any thread exists, so that every worker inherits the blocked signals.
    SignalWatch signals([&] {
        std::lock_guard lock(serverMutex);
        stopRequested = true;
        if (server) server->Stop();
    });
    try {
        StoreSettings settings;
        settings.connections = command.dbConnections;
        settings.sqliteCacheMiB = command.sqliteCacheMiB;
        const auto store = OpenStore(command.db, settings);
        SeedDefaultTasks(*store);
        const ScoreService service(*store, [] { return UtcDayNumber(std::chrono::system_clock::now()); });
        RequestLog log(command.quiet ? nullptr : stdout);
        // The server goes before the service and the log it uses, however this block is left.
        struct ServerSlot {
            std::unique_ptr<ScoreHttpServer>& server;
            std::mutex& mutex;
            ~ServerSlot() {
                std::lock_guard lock(mutex);
                server.reset();
            }
        } slot{server, serverMutex};
        {
            std::lock_guard lock(serverMutex);
            if (stopRequested) return 0;
            server = std::make_unique<ScoreHttpServer>(service, command.http, log);
        }
        const int port = server->Bind();
        out << fmt::format("tolvane-score-server listening on {}:{}{}/ with {} I/O threads and {} workers\n",
                           command.http.host, port, command.http.prefix, IoThreadCount(command.http),
                           command.http.threads)
            << std::flush;
        {
            std::lock_guard lock(serverMutex);
            if (stopRequested) server->Stop();
        }
        server->Run();
    } catch (const std::exception& error) {
        err << "tolvane-score-server: " << error.what() << '\n';
        return 1;
    }
    out << "tolvane-score-server stopped\n" << std::flush;
    return 0;
}

// The tools write the database straight through, so they run beside a server on the same file.
std::unique_ptr<ScoreStore> OpenToolStore(const std::string& location) {
    StoreSettings settings;
    settings.connections = 1;
    settings.sqliteDirect = true;
    return OpenStore(location, settings);
}

int RunImportTasks(const Command& command, std::ostream& out, std::ostream& err) {
    std::ifstream in(command.taskFile);
    if (!in) {
        err << "import-tasks: cannot read " << command.taskFile << '\n';
        return 1;
    }
    const auto contents = ReadTaskFile(in);
    for (const auto& problem : contents.problems) {
        err << fmt::format("{}:{}: skipped: {}\n", command.taskFile, problem.line, problem.text);
    }
    if (contents.missions.empty() && contents.challenges.empty()) {
        err << "import-tasks: no good record in " << command.taskFile << ", nothing changed\n";
        return 1;
    }
    try {
        const auto store = OpenToolStore(command.db);
        if (!contents.missions.empty()) store->ReplaceTasks(TaskKind::mission, contents.missions);
        if (!contents.challenges.empty()) store->ReplaceTasks(TaskKind::challenge, contents.challenges);
        // A kind the file did not hold keeps its set, or gets the default one on a new database.
        SeedDefaultTasks(*store);
    } catch (const std::exception& error) {
        err << "import-tasks: " << error.what() << '\n';
        return 1;
    }
    out << fmt::format("imported {} missions and {} challenges, skipped {} lines\n", contents.missions.size(),
                       contents.challenges.size(), contents.problems.size());
    return contents.problems.empty() ? 0 : 2;
}

int RunSeedPlayers(const Command& command, std::ostream& out, std::ostream& err) {
    // Player i is "Runner<i>" of country kCountries[i % 20] with no avatar, so a load test can post
    // the same profile again; scores have a long tail upwards, as on a real board.
    static constexpr const char* kCountries[] = {"US", "VN", "BR", "IN", "DE", "FR",  "JP",
                                                 "KR", "RU", "ES", "SA", "CN", "PT",  "BE",
                                                 "HK", "JR", "GB", "IT", "MX", "Null"};
    constexpr std::int64_t kBatch = 50'000;
    try {
        const auto store = OpenToolStore(command.db);
        SeedDefaultTasks(*store);
        std::mt19937_64 random(command.seed);
        std::lognormal_distribution<double> scorePick(9.5, 1.2);
        std::geometric_distribution<int> winPick(0.5);
        const auto start = std::chrono::steady_clock::now();
        std::vector<PlayerPost> batch;
        for (std::int64_t done = 0; done < command.playerCount;) {
            batch.clear();
            const auto size = std::min(kBatch, command.playerCount - done);
            for (std::int64_t i = 0; i < size; ++i, ++done) {
                PlayerPost player;
                player.idUser = fmt::format("seed-{}-{:08}", command.seed, done);
                player.name = fmt::format("Runner{}", done);
                player.avatar = "Null";
                player.country = kCountries[done % 20];
                player.score =
                    std::min<std::int64_t>(static_cast<std::int64_t>(scorePick(random)), 2'000'000'000);
                player.win = winPick(random);
                player.lose = winPick(random);
                batch.push_back(std::move(player));
            }
            store->LoadPlayers(batch);
        }
        out << fmt::format("seeded {} players in {:.1f} s\n", command.playerCount, SecondsSince(start));
        return 0;
    } catch (const std::exception& error) {
        err << "seed-players: " << error.what() << '\n';
        return 1;
    }
}

} // namespace tolvane::server
