// Cost of the in-memory board at the size of a real one: loading its players, the memory they take,
// posts applied and the top-30 lists read, on one thread.
//
//   build/rel/bench/server/tolvane_server_board_bench [--players N] [--posts N] [--lists N] [--seed N]
//
// N players (default 1 000 000) are loaded with Put as seed-players makes them: ids "seed-1-<8 digits>",
// names "Runner<i>", no avatar, 20 countries, scores with a long tail upwards, half of them with wins.
// Memory is the growth of the resident set across the load, and across each run of posts. The posts (default
// 2 000 000) go to random existing ids with the player's own profile and a score drawn from 0..100 000;
// three in four carry one win, loss or fail. They are made untimed, in rounds, and applied timed. As
// many posts again then carry a loss and score 0, so that they move no one in any list.
// Each list is then read --lists times (default 200 000), 30 rows, the country one going round the 20.

#include "storage/board/MemoryBoard.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tolvane::server;
using Clock = std::chrono::steady_clock;

constexpr const char* kCountries[] = {"US", "VN", "BR", "IN", "DE", "FR", "JP", "KR", "RU", "ES",
                                      "SA", "CN", "PT", "BE", "HK", "JR", "GB", "IT", "MX", "Null"};
constexpr int kCountryCount = 20;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The resident set, as /proc/self/smaps_rollup counts it from the page tables.
long ResidentBytes() {
    long kilobytes = 0;
    if (FILE* file = std::fopen("/proc/self/smaps_rollup", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, file) != nullptr) {
            if (std::sscanf(line, "Rss: %ld kB", &kilobytes) == 1) break;
        }
        std::fclose(file);
    }
    return kilobytes * 1024;
}

std::string Id(long i) { return fmt::format("seed-1-{:08}", i); }

long Flag(int argc, char** argv, std::string_view name, long fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == name) return std::strtol(argv[i + 1], nullptr, 10);
    }
    return fallback;
}

} // namespace

int main(int argc, char** argv) {
    const long players = Flag(argc, argv, "--players", 1'000'000);
    const long posts = Flag(argc, argv, "--posts", 2'000'000);
    const long lists = Flag(argc, argv, "--lists", 200'000);
    std::mt19937_64 random(static_cast<std::uint64_t>(Flag(argc, argv, "--seed", 1)));

    MemoryBoard board;
    std::int64_t stamp = 1'700'000'000'000'000;
    {
        std::lognormal_distribution<double> scorePick(9.5, 1.2);
        std::geometric_distribution<int> winPick(0.5);
        // Made untimed in rounds, each round's rows dropped before the next; the ids and names are short
        // enough to sit inside their strings, so the rounds leave nothing behind in the resident set.
        constexpr long kRound = 100'000;
        std::vector<BoardPlayer> round;
        const long before = ResidentBytes();
        double seconds = 0;
        for (long done = 0; done < players;) {
            const long size = std::min(kRound, players - done);
            round.assign(static_cast<std::size_t>(size), BoardPlayer{});
            for (auto& player : round) {
                const long i = done++;
                player.idUser = Id(i);
                player.name = fmt::format("Runner{}", i);
                player.avatar.assign("Null");
                player.country.assign(kCountries[i % kCountryCount]);
                player.score =
                    std::min<std::int64_t>(static_cast<std::int64_t>(scorePick(random)), 2'000'000'000);
                player.reached = ++stamp;
                player.wins = winPick(random);
                player.loses = winPick(random);
            }
            const auto start = Clock::now();
            for (const auto& player : round) board.Put(player);
            seconds += SecondsSince(start);
        }
        round = {};
        const long grown = ResidentBytes() - before;
        fmt::print("load: {} players in {:.3f} s ({:.0f} ns each), {} resident bytes each\n", board.Size(), seconds,
                   seconds * 1e9 / static_cast<double>(players), grown / std::max(1L, players));
    }

    if (players > 0 && posts > 0) {
        std::uniform_int_distribution<long> idPick(0, players - 1);
        std::uniform_int_distribution<std::int64_t> scorePick(0, 100'000);
        std::uniform_int_distribution<int> counterPick(0, 3);
        // The rounds' room is taken once, before anything is measured, so that the growth each run shows
        // is the board's own.
        constexpr long kRound = 200'000;
        std::vector<PlayerPost> round(static_cast<std::size_t>(std::min(kRound, posts)));
        // `counters` picks what a post carries: 1 a win, 2 a loss, 3 a fail, 0 nothing.
        const auto run = [&](const char* what, bool scored, auto&& counters) {
            double seconds = 0;
            long changed = 0;
            const long before = ResidentBytes();
            for (long done = 0; done < posts;) {
                const long size = std::min(kRound, posts - done);
                round.resize(static_cast<std::size_t>(size));
                for (auto& post : round) {
                    const long i = idPick(random);
                    post.idUser = Id(i);
                    post.name = fmt::format("Runner{}", i);
                    post.avatar.assign("Null");
                    post.country.assign(kCountries[i % kCountryCount]);
                    post.score = scored ? scorePick(random) : 0;
                    const int counter = counters();
                    post.win = counter == 1 ? 1 : 0;
                    post.lose = counter == 2 ? 1 : 0;
                    post.fail = counter == 3 ? 1 : 0;
                }
                const auto start = Clock::now();
                for (const auto& post : round) changed += board.Apply(post, ++stamp) ? 1 : 0;
                seconds += SecondsSince(start);
                done += size;
            }
            fmt::print("apply, {}: {} posts in {:.3f} s: {:.0f} /s, {:.0f} ns each ({} changed a player), "
                       "resident {:+.1f} MB\n",
                       what, posts, seconds, static_cast<double>(posts) / seconds,
                       seconds * 1e9 / static_cast<double>(posts), changed,
                       static_cast<double>(ResidentBytes() - before) / 1e6);
        };
        run("the mix", true, [&] { return counterPick(random); });
        // What a post costs that moves its player in no list: the floor under the mix.
        run("a loss and no new best", false, [] { return 2; });
    }

    if (lists > 0) {
        std::int64_t sink = 0;
        const auto time = [&](const char* what, auto&& read) {
            const auto start = Clock::now();
            for (long i = 0; i < lists; ++i) {
                const auto rows = read(i);
                sink += static_cast<std::int64_t>(rows.size()) + (rows.empty() ? 0 : rows.back().value);
            }
            const double seconds = SecondsSince(start);
            fmt::print("top-30 {}: {:.0f} /s, {:.0f} ns each\n", what, static_cast<double>(lists) / seconds,
                       seconds * 1e9 / static_cast<double>(lists));
        };
        time("world", [&](long) { return board.TopByScore(30); });
        const std::vector<std::string> countries(std::begin(kCountries), std::end(kCountries));
        time("country", [&](long i) { return board.TopByCountry(countries[i % kCountryCount], 30); });
        time("wins", [&](long) { return board.TopByWins(30); });
        fmt::print("(rows read, summed with their last values: {})\n", sink);
    }
    return 0;
}
