// Cost of the storage calls behind the scripts, without HTTP in the way: posts per second and their
// latency with many concurrent callers, and the ranked lists alone and while posts run.
//
//   build/rel/bench/server/tolvane_server_storage_bench [--db DB] [--players N] [--seconds S]
//       [--callers N,N,...] [--readers N] [--connections N] [--warmup S]
//
// DB is a --db value (default: a new SQLite file in a temporary folder, removed at the end). An empty
// database is first seeded with N made-up players (default 1 000 000) as seed-players makes them. Every
// post carries a win or a loss, so none is answered as unchanged: each one is a write. The ids are
// drawn at random among all players. Each run first posts untimed for S seconds (default 10) so that
// what is timed is a warm store. --readers 0 times posts alone. Each post phase also reports the
// largest the SQLite log grew. The whole-server figures come from run-wrk.sh.

#include "storage/OpenStore.h"
#include "storage/ScoreStore.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <mutex>
#include <random>
#include <stdlib.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tolvane::server;
using Clock = std::chrono::steady_clock;

const char* const kCountries[] = {"US", "VN", "BR", "IN", "DE", "FR", "JP", "KR", "RU", "ES",
                                  "SA", "CN", "PT", "BE", "HK", "JR", "GB", "IT", "MX", "Null"};

struct Options {
    std::string db;
    std::int64_t players = 1'000'000;
    double seconds = 5;
    std::vector<int> callers = {64, 128};
    int readers = 4; // of each list; 0: posts alone
    std::size_t connections = 32;
    double warmup = 10; // seconds of untimed posts first
};

std::string Id(std::int64_t i) {
    return fmt::format("seed-1-{:08}", i);
}

void Seed(ScoreStore& store, std::int64_t count) {
    std::mt19937_64 random(1);
    std::lognormal_distribution<double> scorePick(9.5, 1.2);
    std::geometric_distribution<int> winPick(0.5);
    std::vector<PlayerPost> batch;
    for (std::int64_t done = 0; done < count;) {
        batch.clear();
        const auto size = std::min<std::int64_t>(50'000, count - done);
        for (std::int64_t i = 0; i < size; ++i, ++done) {
            batch.push_back(PlayerPost{Id(done), fmt::format("Runner{}", done), "Null", kCountries[done % 20],
                                       static_cast<std::int64_t>(scorePick(random)), winPick(random),
                                       winPick(random), 0});
        }
        store.LoadPlayers(batch);
    }
}

// Latencies in microseconds, gathered from every thread of one phase.
class Latencies {
public:
    void Add(std::vector<double>& mine) {
        std::lock_guard lock(mutex_);
        all_.insert(all_.end(), mine.begin(), mine.end());
    }
    std::size_t Count() const { return all_.size(); }
    double Percentile(double p) {
        if (all_.empty()) return 0;
        std::sort(all_.begin(), all_.end());
        const auto at = static_cast<std::size_t>(p * static_cast<double>(all_.size() - 1));
        return all_[at];
    }

private:
    std::mutex mutex_;
    std::vector<double> all_;
};

// Bytes this process has sent to the disk so far (its own writes and its checkpoints'), or 0 where the
// system does not say.
std::int64_t WrittenBytes() {
    std::FILE* io = std::fopen("/proc/self/io", "r");
    if (io == nullptr) return 0;
    char line[128];
    long long bytes = 0;
    while (std::fgets(line, sizeof line, io) != nullptr) {
        if (std::sscanf(line, "write_bytes: %lld", &bytes) == 1) break;
    }
    std::fclose(io);
    return bytes;
}

double MicrosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The size of a SQLite store's write-ahead log, looked at every 50 ms of a phase: it must stay bounded
// under steady posts.
class LogWatch {
public:
    explicit LogWatch(const std::string& db) {
        if (db.starts_with("sqlite:")) path_ = db.substr(7) + "-wal";
    }
    void Look() {
        std::error_code error;
        const auto size = path_.empty() ? 0 : std::filesystem::file_size(path_, error);
        now_ = error ? 0 : static_cast<std::int64_t>(size);
        largest_ = std::max(largest_, now_);
    }
    std::int64_t Now() const { return now_; }
    std::int64_t Largest() const { return largest_; }

private:
    std::string path_;
    std::int64_t now_ = 0;
    std::int64_t largest_ = 0;
};

// One caller's posts until `stop`: random players, scores drawn as the seeded ones, a win or a loss.
void PostLoop(ScoreStore& store, const Options& options, unsigned seed, const std::atomic<bool>& stop,
              Latencies& latencies, std::atomic<int>& failures) {
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::int64_t> idPick(0, options.players - 1);
    std::lognormal_distribution<double> scorePick(9.5, 1.2);
    std::vector<double> mine;
    while (!stop.load(std::memory_order_relaxed)) {
        const auto id = idPick(random);
        const bool won = (random() & 1) != 0;
        PlayerPost post{Id(id), fmt::format("Runner{}", id), "Null", kCountries[id % 20],
                        static_cast<std::int64_t>(scorePick(random)), won ? 1 : 0, won ? 0 : 1, 0};
        const auto start = Clock::now();
        try {
            store.Post(post);
        } catch (const std::exception&) {
            ++failures;
        }
        mine.push_back(MicrosSince(start));
    }
    latencies.Add(mine);
}

enum class ListKind { world, country, wins };

void ListLoop(ScoreStore& store, ListKind kind, unsigned seed, const std::atomic<bool>& stop,
              Latencies& latencies) {
    std::mt19937 random(seed);
    std::vector<double> mine;
    while (!stop.load(std::memory_order_relaxed)) {
        const auto start = Clock::now();
        switch (kind) {
        case ListKind::world:
            benchmark::DoNotOptimize(store.TopByScore(30));
            break;
        case ListKind::country:
            benchmark::DoNotOptimize(store.TopByCountry(kCountries[random() % 20], 30));
            break;
        case ListKind::wins:
            benchmark::DoNotOptimize(store.TopByWins(30));
            break;
        }
        mine.push_back(MicrosSince(start));
    }
    latencies.Add(mine);
}

const char* KindName(ListKind kind) {
    return kind == ListKind::world ? "world top-30" : kind == ListKind::country ? "country top-30" : "wins top-30";
}

// Runs `posters` post loops and `readers` list loops of each kind for the phase's time (or `seconds`),
// and prints what they did unless `quiet`.
void Phase(ScoreStore& store, const Options& options, int posters, int readers, double seconds = 0,
           bool quiet = false) {
    if (seconds <= 0) seconds = options.seconds;
    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    Latencies posts;
    Latencies lists[3];
    std::vector<std::thread> threads;
    for (int i = 0; i < posters; ++i)
        threads.emplace_back([&, i] { PostLoop(store, options, 1000u + static_cast<unsigned>(i), stop, posts, failures); });
    for (int i = 0; i < readers; ++i) {
        for (int k = 0; k < 3; ++k) {
            threads.emplace_back([&, i, k] {
                ListLoop(store, static_cast<ListKind>(k), 50u + static_cast<unsigned>(i), stop, lists[k]);
            });
        }
    }
    const auto start = Clock::now();
    const auto writtenBefore = WrittenBytes();
    LogWatch logWatch(options.db);
    while (MicrosSince(start) < seconds * 1e6) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        logWatch.Look();
    }
    stop = true;
    for (auto& thread : threads)
        thread.join();
    seconds = MicrosSince(start) / 1e6;
    const auto written = WrittenBytes() - writtenBefore;
    if (quiet) return;
    if (posters > 0) {
        std::printf("  %3d posters: %9.0f posts/s  p50 %7.0f us  p99 %7.0f us  max %8.0f us  failures %d  "
                    "%.1f KB written per post  log %.0f MB (at most %.0f MB)\n",
                    posters, static_cast<double>(posts.Count()) / seconds, posts.Percentile(0.5),
                    posts.Percentile(0.99), posts.Percentile(1.0), failures.load(),
                    static_cast<double>(written) / 1024.0 / static_cast<double>(std::max<std::size_t>(posts.Count(), 1)),
                    static_cast<double>(logWatch.Now()) / 1e6, static_cast<double>(logWatch.Largest()) / 1e6);
    }
    for (int k = 0; k < 3 && readers > 0; ++k) {
        std::printf("  %3d readers of %-15s %9.0f lists/s  p50 %7.0f us  p99 %7.0f us  max %8.0f us\n", readers,
                    KindName(static_cast<ListKind>(k)), static_cast<double>(lists[k].Count()) / seconds,
                    lists[k].Percentile(0.5), lists[k].Percentile(0.99), lists[k].Percentile(1.0));
    }
    std::fflush(stdout);
}

std::vector<int> ReadList(const std::string& text) {
    std::vector<int> values;
    std::size_t at = 0;
    while (at <= text.size()) {
        const auto comma = text.find(',', at);
        values.push_back(std::stoi(text.substr(at, comma - at)));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return values;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const std::string value = argv[i + 1];
        if (arg == "--db") {
            options.db = value;
        } else if (arg == "--players") {
            options.players = std::stoll(value);
        } else if (arg == "--seconds") {
            options.seconds = std::stod(value);
        } else if (arg == "--callers") {
            options.callers = ReadList(value);
        } else if (arg == "--readers") {
            options.readers = std::stoi(value);
        } else if (arg == "--warmup") {
            options.warmup = std::stod(value);
        } else if (arg == "--connections") {
            options.connections = static_cast<std::size_t>(std::stoul(value));
        } else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    std::filesystem::path dir;
    if (options.db.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-storage-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return 1;
        dir = pattern;
        options.db = "sqlite:" + (dir / "scores.db").string();
    }
    try {
        auto store = OpenStore(options.db, options.connections);
        if (store->TopByScore(1).empty()) {
            const auto start = Clock::now();
            Seed(*store, options.players);
            std::printf("seeded %lld players in %.1f s\n", static_cast<long long>(options.players),
                        MicrosSince(start) / 1e6);
        }
        const std::string backend = options.db.starts_with("sqlite:") ? "sqlite" : "postgresql";
        std::printf("%s, %lld players, %.0f s per phase\n", backend.c_str(),
                    static_cast<long long>(options.players), options.seconds);
        // Untimed posts first, so the figures are of a warm store: the file in the operating system's
        // cache and the writer's map, the top of every index in its page cache, the log in its cycle.
        if (options.warmup > 0) {
            std::printf("warming up: %.0f s of posts from %d callers, not timed\n", options.warmup,
                        options.callers.front());
            std::fflush(stdout);
            Phase(*store, options, options.callers.front(), 0, options.warmup, true);
        }
        if (options.readers > 0) {
            std::printf("lists alone:\n");
            Phase(*store, options, 0, options.readers);
        }
        std::printf("posts alone:\n");
        for (const int callers : options.callers)
            Phase(*store, options, callers, 0);
        if (options.readers > 0) {
            std::printf("lists while %d callers post:\n", options.callers.front());
            Phase(*store, options, options.callers.front(), options.readers);
        }
        const auto closing = Clock::now();
        store.reset();
        std::printf("closed in %.2f s\n", MicrosSince(closing) / 1e6);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "storage bench: %s\n", error.what());
        return 1;
    }
    if (!dir.empty()) std::filesystem::remove_all(dir);
    return 0;
}
