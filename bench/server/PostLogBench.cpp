// Cost of the post log: appends per second in batches of 1, 64 and 512 posts (one thread, no sync), the
// time of one call, the bytes a post takes on disk, and how long a Sync takes after a second of appends.
//
//   build/rel/bench/server/tolvane_server_postlog_bench [--dir DIR] [--seconds S]
//
// DIR is where the log's files go (default: a new temporary folder, removed at the end); give a folder
// on the disk the database would use, as Sync times that disk. Each batch size appends for S seconds
// (default 1) into a fresh segment, then syncs it, then drops it; a last run appends batches of 64 at
// 15 000 posts/s, about what the SQLite store takes at full load, so that its Sync is the one a server
// would see. The posts look like the game's: a 32-character device id, a short name, an avatar address
// for one in four, a country code.

#include "BenchFolder.h"

#include "storage/StorageError.h"
#include "storage/board/PostLog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tolvane::server;
using Clock = std::chrono::steady_clock;

const char* const kCountries[] = {"US", "VN", "BR", "IN", "DE", "FR", "JP", "KR", "RU", "ES", "SA", "Null"};

std::vector<LoggedPost> MadeUpPosts(std::size_t count) {
    std::mt19937_64 random(7);
    std::vector<LoggedPost> posts(count);
    for (std::size_t i = 0; i < count; ++i) {
        PlayerPost& post = posts[i].post;
        post.idUser = fmt::format("{:016x}{:016x}", random(), random());
        post.name = fmt::format("Runner {}", random() % 100'000);
        if (i % 4 == 0)
            post.avatar = fmt::format("https://avatars.example.org/{}.png", random() % 1'000'000);
        else
            post.avatar.assign("Null");
        post.country.assign(kCountries[random() % std::size(kCountries)]);
        post.score = static_cast<std::int64_t>(random() % 2'000'000);
        post.win = static_cast<std::int64_t>(random() % 2);
        post.lose = 1 - post.win;
        posts[i].stamp = 1'700'000'000'000'000 + static_cast<std::int64_t>(i);
    }
    return posts;
}

double Micros(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

// Appends batches of `batch` posts for `seconds`, as fast as it can or, with `postsPerSecond`, at that pace.
void Run(PostLog& log, const std::vector<LoggedPost>& posts, std::size_t batch, double seconds,
         double postsPerSecond = 0) {
    std::vector<const LoggedPost*> pointers;
    for (const auto& post : posts) pointers.push_back(&post);
    const std::size_t batches = pointers.size() / batch;

    const std::uint64_t bytesBefore = log.Bytes();
    std::vector<float> calls; // microseconds
    calls.reserve(4'000'000);
    std::uint64_t appended = 0;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const auto pause = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(postsPerSecond > 0 ? static_cast<double>(batch) / postsPerSecond : 0));
    auto now = start;
    for (std::size_t next = 0; now < end; next = (next + 1) % batches) {
        if (postsPerSecond > 0) {
            std::this_thread::sleep_until(start + pause * static_cast<std::int64_t>(calls.size()));
            now = Clock::now();
        }
        const auto before = now;
        log.Append(std::span(pointers).subspan(next * batch, batch));
        now = Clock::now();
        calls.push_back(static_cast<float>(Micros(now - before)));
        appended += batch;
    }
    const double elapsed = Micros(now - start) / 1e6;
    const double bytesPerPost = static_cast<double>(log.Bytes() - bytesBefore) / static_cast<double>(appended);

    const auto syncStart = Clock::now();
    log.Sync();
    const double syncMs = Micros(Clock::now() - syncStart) / 1e3;

    std::sort(calls.begin(), calls.end());
    const auto at = [&calls](double share) {
        return calls[std::min(calls.size() - 1, static_cast<std::size_t>(share * static_cast<double>(calls.size())))];
    };
    double total = 0;
    for (const float call : calls) total += call;
    std::printf("%s%4zu: %10.0f posts/s %9.0f appends/s  per append: mean %7.2f us  p50 %7.2f  p99 %7.2f  "
                "max %8.1f us  %5.1f bytes/post  %6.1f MB  sync %7.1f ms\n",
                postsPerSecond > 0 ? "paced " : "batch ", batch, static_cast<double>(appended) / elapsed, static_cast<double>(calls.size()) / elapsed,
                total / static_cast<double>(calls.size()), at(0.5), at(0.99), calls.back(), bytesPerPost,
                static_cast<double>(log.Bytes() - bytesBefore) / 1e6, syncMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    std::string dir;
    double seconds = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--dir") {
            dir = argv[i + 1];
        } else if (arg == "--seconds") {
            seconds = std::stod(argv[i + 1]);
        } else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    const BenchFolder folder;
    if (dir.empty()) {
        if (folder.path().empty()) return 1;
        dir = folder.path().string();
    }
    try {
        PostLog log((std::filesystem::path(dir) / "bench.db").string());
        const auto posts = MadeUpPosts(64 * 1024);
        for (const std::size_t batch : {1, 64, 512}) {
            Run(log, posts, batch, seconds);
            log.Drop(log.Rotate());
        }
        Run(log, posts, 64, seconds, 15'000);
        log.Drop(log.Rotate());
    } catch (const StorageError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
