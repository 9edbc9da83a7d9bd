#include "storage/sqlite/SqliteStore.h"

#include "storage/ConnectionPool.h"
#include "storage/PostBatcher.h"
#include "storage/ReachStamp.h"
#include "storage/StorageError.h"
#include "storage/board/MemoryBoard.h"
#include "storage/board/PostLog.h"
#include "storage/board/WriterFirstMutex.h"
#include "storage/sqlite/SqliteRows.h"
#include "storage/sqlite/SqliteSession.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fmt/format.h>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <sqlite3.h>
#include <thread>
#include <unordered_map>
#include <utility>

namespace tolvane::server {

namespace {

// Readers only read the tasks.
constexpr std::int64_t kReaderCacheKiB = 2 * 1024;
// The file takes in the logged posts this often; every kLookEvery it also looks for other processes'
// commits.
constexpr auto kFoldEvery = std::chrono::milliseconds(1000);
constexpr auto kLookEvery = std::chrono::milliseconds(200);
// The post log reaches the disk this often, however long a fold takes: a power cut loses at most this
// much of what was answered.
constexpr auto kSyncEvery = std::chrono::milliseconds(1000);
// A batch takes at most this many posts, so one append never grows long.
constexpr std::size_t kMaxBatch = 512;
// Closing folds what is left when it is this few players (a few seconds at most); more stay in the log,
// which the next start takes up in about a second, rather than holding up the stop.
constexpr std::size_t kFoldAtClose = 50'000;

// A later post of the same player on top of `held`: the latest profile, the higher score with the stamp
// of the post that first reached it, the counters added. Posts folded together this way leave the file
// as the posts one by one would.
void Coalesce(LoggedPost& held, const LoggedPost& later) {
    held.post.name = later.post.name;
    held.post.avatar = later.post.avatar;
    held.post.country = later.post.country;
    if (later.post.score > held.post.score) {
        held.post.score = later.post.score;
        held.stamp = later.stamp;
    }
    held.post.win += later.post.win;
    held.post.lose += later.post.lose;
    held.post.fail += later.post.fail;
}

// The players and lists live in memory; a post is committed once it is in the post log beside the file,
// and is then applied to the board, so lists answer from memory and never wait for the disk. A thread of
// the store's own folds what was logged into the file every second, in one transaction, each player's
// posts since the last fold folded together, and drops the log segments the file now holds. The file
// records the stamp of the last post it took in, so a restart that finds a segment the file already took
// in (a stop between the commit and the drop) skips its posts rather than counting them twice.
//
// Another process may write the file meanwhile (a seeding, an import, opened as a tool): its commits are
// noticed within kLookEvery, the posts logged so far are folded on top of them, and the board is read
// again from the file.
class SqliteStore final : public ScoreStore {
public:
    SqliteStore(const std::string& path, std::size_t connections, std::int64_t cacheMiB)
        : pool_(connections, [path] { return std::make_unique<SqliteSession>(path, kReaderCacheKiB); }) {
        CreateSqliteSchema(path);
        writer_ = std::make_unique<SqliteSession>(path, cacheMiB * 1024);
        // A fold is on the disk when it commits: the segments it took in are dropped right after.
        writer_->Db().Execute("PRAGMA synchronous = FULL");
        // The writer reads the rows a fold changes through a map rather than one read call a page.
        writer_->Db().Execute("PRAGMA mmap_size = 1099511627776");
        log_ = std::make_unique<PostLog>(path);
        dataVersion_ = ReadDataVersion(*writer_);
        std::int64_t highest = 0;
        board_ = ReadBoard(highest);
        foldedThrough_ = ReadFoldedThrough(*writer_);
        highest = std::max(highest, foldedThrough_);
        lastLogged_ = foldedThrough_;
        Recover(highest);
        stamps_.Above(highest);
        batcher_ = std::make_unique<PostBatcher>(1, kMaxBatch, stamps_,
                                                 [this](std::span<PendingPost* const> batch) { WriteBatch(batch); });
        foldThread_ = std::thread([this] { RunFolds(); });
        syncThread_ = std::thread([this] { RunSyncs(); });
    }

    ~SqliteStore() override {
        // Every queued post is logged before the writer goes; what the file has not taken in yet is
        // folded now, or at the next start when it is much or the fold fails.
        batcher_->Close();
        {
            std::lock_guard lock(foldWanted_);
            stopping_ = true;
        }
        foldWake_.notify_all();
        foldThread_.join();
        syncThread_.join();
        try {
            std::lock_guard fold(foldMutex_);
            if (unfolded_.size() <= kFoldAtClose) {
                Unfolded none; // no posts come after the last fold
                FoldTaken(TakeUnfolded(none));
            } else {
                std::fprintf(stderr, "score store: the posts of %zu players stay in the post log for the next start\n",
                             unfolded_.size());
            }
        } catch (const std::exception& error) {
            Report("the file could not take in the last posts, they stay in the post log", error, false);
        }
        try {
            log_->Sync();
        } catch (const std::exception& error) {
            Report("the post log could not be synced", error, false);
        }
        std::lock_guard file(fileMutex_);
        sqlite3_wal_checkpoint_v2(writer_->Db().Raw(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }

    void Post(const PlayerPost& post) override {
        {
            // Most posts repeat what is stored (the game posts its unchanged best at every run): they
            // are answered at once.
            std::shared_lock lock(boardMutex_);
            if (board_.Unchanged(post)) return;
        }
        batcher_->Post(post);
    }

    bool QueuesPost(const PlayerPost&) const override { return true; }

    void PostLater(const PlayerPost& post, PostDone done) override {
        {
            std::shared_lock lock(boardMutex_);
            if (board_.Unchanged(post)) {
                lock.unlock();
                done(nullptr);
                return;
            }
        }
        batcher_->PostLater(post, std::move(done));
    }

    std::vector<ListRow> TopByScore(int limit) override {
        std::shared_lock lock(boardMutex_);
        return board_.TopByScore(limit);
    }

    std::vector<ListRow> TopByCountry(const std::string& country, int limit) override {
        std::shared_lock lock(boardMutex_);
        return board_.TopByCountry(country, limit);
    }

    std::vector<ListRow> TopByWins(int limit) override {
        std::shared_lock lock(boardMutex_);
        return board_.TopByWins(limit);
    }

    // Straight into the file, after what was logged before it, and then onto the board.
    void LoadPlayers(std::span<const PlayerPost> players) override {
        std::lock_guard fold(foldMutex_);
        batcher_->Exclusive([&] {
            auto room = RoomAfterFold();
            FoldTaken(TakeUnfolded(room));
            std::vector<std::int64_t> stamps;
            {
                std::lock_guard file(fileMutex_);
                stamps = WriteLoadedRows(*writer_, players, stamps_);
            }
            std::unique_lock lock(boardMutex_);
            for (std::size_t i = 0; i < players.size(); ++i) {
                const auto& player = players[i];
                board_.Put(BoardPlayer{player.idUser, player.name, player.avatar, player.country, player.score,
                                       stamps[i], player.win, player.lose, player.fail});
            }
        });
    }

    std::vector<std::string> Tasks(TaskKind kind) override {
        auto session = pool_.Acquire();
        return ReadTasks(*session, kind);
    }

    void ReplaceTasks(TaskKind kind, std::span<const std::string> records) override {
        std::lock_guard file(fileMutex_);
        ReplaceTaskRows(*writer_, kind, records);
    }

    bool SeedTasksIfEmpty(TaskKind kind, std::span<const std::string> records) override {
        std::lock_guard file(fileMutex_);
        return SeedTaskRowsIfEmpty(*writer_, kind, records);
    }

private:
    // Each player's posts since the last fold, folded together.
    using Unfolded = std::unordered_map<std::string, LoggedPost>;
    // What a fold takes: those posts, and the log up to the segment that holds the last of them.
    struct Taken {
        Unfolded posts;
        std::int64_t through = 0;  // the stamp of the last post logged
        std::uint64_t segment = 0; // 0: no segment closed
    };

    // The board as the file holds it, and the highest stamp among its players.
    MemoryBoard ReadBoard(std::int64_t& highest) {
        MemoryBoard board;
        std::lock_guard file(fileMutex_);
        ReadEveryPlayer(*writer_, [&](const BoardPlayer& player) {
            highest = std::max(highest, player.reached);
            board.Put(player);
        });
        return board;
    }

    // The posts logged after the file's last fold go onto the board again and wait for the next fold.
    void Recover(std::int64_t& highest) {
        const auto recovered = log_->TakeRecovered();
        std::size_t replayed = 0;
        for (const auto& logged : recovered) {
            highest = std::max(highest, logged.stamp);
            if (logged.stamp <= foldedThrough_) continue; // the file took it in before the stop
            ++replayed;
            if (board_.Apply(logged.post, logged.stamp)) Unfold(logged);
            lastLogged_ = std::max(lastLogged_, logged.stamp);
        }
        if (log_->DamagedAtOpen() > 0) {
            std::fprintf(stderr, "post log: cut %zu damaged records at the end of a segment (a write cut off by a "
                                 "crash)\n",
                         log_->DamagedAtOpen());
        }
        if (replayed > 0) std::fprintf(stderr, "post log: %zu posts taken up again from the log\n", replayed);
    }

    void Unfold(const LoggedPost& logged) {
        auto [held, fresh] = unfolded_.try_emplace(logged.post.idUser, logged);
        if (!fresh) Coalesce(held->second, logged);
        unfoldedCount_.store(unfolded_.size(), std::memory_order_relaxed);
    }

    // On the batcher's thread: the batch goes into the log in one write, then onto the board, before any
    // of its posts is answered. A batch the log refuses changes nothing.
    void WriteBatch(std::span<PendingPost* const> batch) {
        logged_.resize(batch.size());
        loggedRefs_.clear();
        for (std::size_t i = 0; i < batch.size(); ++i) {
            logged_[i].post = *batch[i]->post;
            logged_[i].stamp = batch[i]->stamp;
            loggedRefs_.push_back(&logged_[i]);
        }
        log_->Append(loggedRefs_);
        // Readers wait only for the board's own changes; the map for the next fold is the writer's.
        changed_.assign(batch.size(), false);
        {
            std::unique_lock lock(boardMutex_);
            for (std::size_t i = 0; i < logged_.size(); ++i)
                changed_[i] = board_.Apply(logged_[i].post, logged_[i].stamp);
        }
        for (std::size_t i = 0; i < logged_.size(); ++i) {
            if (changed_[i]) Unfold(logged_[i]);
            lastLogged_ = std::max(lastLogged_, logged_[i].stamp);
        }
    }

    // An empty map for the posts logged after a fold, with room for twice what has come in since the
    // last one: growing the map while posts come in would move all of it at each doubling, on the writer's
    // thread (a pause of up to 120 ms was measured at a few hundred thousand players).
    Unfolded RoomAfterFold() const {
        Unfolded room;
        room.reserve(std::max<std::size_t>(2 * unfoldedCount_.load(std::memory_order_relaxed), 1 << 16));
        return room;
    }

    // While no batch is written (inside Exclusive, or once the batcher is closed). `room` becomes the map
    // of the posts logged next; what it holds afterwards is the caller's to free.
    Taken TakeUnfolded(Unfolded& room) {
        Taken taken;
        if (unfolded_.empty() && lastLogged_ == foldedThrough_) return taken;
        taken.segment = log_->Rotate();
        taken.posts.swap(unfolded_);
        unfolded_.swap(room);
        unfoldedCount_.store(0, std::memory_order_relaxed);
        taken.through = lastLogged_;
        return taken;
    }

    // Writes what was taken into the file in one transaction, ids in order so that neighbours share
    // their pages, and drops the segments it covered. On failure the posts stay in the log and are taken
    // again by the next fold: `taken` is handed back to unfolded_ by the caller.
    void WriteTaken(const Taken& taken) {
        if (taken.segment == 0) return; // nothing was taken
        std::vector<const LoggedPost*> order;
        order.reserve(taken.posts.size());
        for (const auto& [id, logged] : taken.posts)
            order.push_back(&logged);
        std::sort(order.begin(), order.end(),
                  [](const LoggedPost* a, const LoggedPost* b) { return a->post.idUser < b->post.idUser; });
        {
            std::lock_guard file(fileMutex_);
            SqliteTransaction transaction(writer_->Db(), true);
            for (const auto* logged : order)
                WritePostRow(*writer_, logged->post, logged->stamp);
            WriteFoldedThrough(*writer_, taken.through);
            transaction.Commit();
            // Copied back into the file while nobody else writes; readers of the old log are not waited for.
            sqlite3_wal_checkpoint_v2(writer_->Db().Raw(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        foldedThrough_ = taken.through;
        if (taken.segment != 0) log_->Drop(taken.segment);
    }

    // WriteTaken while no batch is written: a failure hands the posts back at once.
    void FoldTaken(Taken taken) {
        try {
            WriteTaken(taken);
        } catch (...) {
            GiveBack(std::move(taken));
            throw;
        }
    }

    // Posts a failed fold took go back before those logged since, as they came.
    void GiveBack(Taken taken) {
        for (auto& [id, newer] : unfolded_) {
            auto older = taken.posts.find(id);
            if (older == taken.posts.end()) continue;
            Coalesce(older->second, newer);
            newer = std::move(older->second);
            taken.posts.erase(older);
        }
        unfolded_.merge(taken.posts);
        unfoldedCount_.store(unfolded_.size(), std::memory_order_relaxed);
    }

    // The background fold: takes the posts while no batch is written, then writes them while posts go on.
    void Fold() {
        std::lock_guard fold(foldMutex_);
        // Made before the posts wait: reserved while they waited, it held them for 5-10 ms at each fold.
        auto room = RoomAfterFold();
        Taken taken;
        batcher_->Exclusive([&] { taken = TakeUnfolded(room); });
        try {
            WriteTaken(taken);
        } catch (...) {
            batcher_->Exclusive([&] { GiveBack(std::move(taken)); });
            throw;
        }
    }

    // Another process committed to the file: the logged posts go on top of its changes, then the board is
    // read again. Posts wait meanwhile; lists are answered from the old board until the new one is read.
    void Reload() {
        std::lock_guard fold(foldMutex_);
        batcher_->Exclusive([&] {
            auto room = RoomAfterFold();
            FoldTaken(TakeUnfolded(room));
            std::int64_t version = 0;
            {
                std::lock_guard file(fileMutex_);
                version = ReadDataVersion(*writer_);
            }
            std::int64_t highest = 0;
            auto board = ReadBoard(highest);
            stamps_.Above(highest);
            {
                std::unique_lock lock(boardMutex_);
                board_ = std::move(board);
            }
            dataVersion_ = version;
        });
    }

    bool OtherProcessWrote() {
        std::lock_guard file(fileMutex_);
        return ReadDataVersion(*writer_) != dataVersion_;
    }

    // Runs `round` every `every` until the store stops. A round that throws is reported (`trouble`) and
    // the next one tries again: the posts stay in the log meanwhile.
    void RunRounds(std::chrono::milliseconds every, const char* trouble, const std::function<void()>& round) {
        std::unique_lock lock(foldWanted_);
        while (!stopping_) {
            foldWake_.wait_for(lock, every);
            if (stopping_) break;
            lock.unlock();
            try {
                round();
            } catch (const std::exception& error) {
                Report(trouble, error);
            }
            lock.lock();
        }
    }

    void RunFolds() {
        auto lastFold = std::chrono::steady_clock::now();
        RunRounds(kLookEvery, "the file could not take in the logged posts; trying again", [&] {
            if (OtherProcessWrote()) Reload();
            if (std::chrono::steady_clock::now() - lastFold >= kFoldEvery) {
                lastFold = std::chrono::steady_clock::now();
                Fold();
            }
        });
    }

    void RunSyncs() {
        RunRounds(kSyncEvery, "the post log could not be synced; trying again", [&] { log_->Sync(); });
    }

    // While running, no more than one line a minute, so a full disk does not flood the log.
    void Report(const char* what, const std::exception& error, bool throttled = true) {
        std::lock_guard lock(reportMutex_);
        const auto now = std::chrono::steady_clock::now();
        if (throttled && now - lastReport_ < std::chrono::minutes(1)) return;
        lastReport_ = now;
        std::fprintf(stderr, "%s\n", fmt::format("score store: {}: {}", what, error.what()).c_str());
    }

    ConnectionPool<SqliteSession> pool_; // readers of the tasks
    // The file's one writer: folds, loads and task changes, one at a time under fileMutex_. The busy
    // timeout covers other processes (an import while the server runs).
    std::unique_ptr<SqliteSession> writer_;
    std::mutex fileMutex_;
    std::unique_ptr<PostLog> log_;

    mutable WriterFirstMutex boardMutex_;
    MemoryBoard board_;
    ReachStamp stamps_; // for loads and, in the batcher's queue, for posts

    // Written by the batcher's thread, or by a holder of Exclusive().
    Unfolded unfolded_;
    std::atomic<std::size_t> unfoldedCount_{0}; // its size, for the fold thread to size the next one
    std::int64_t lastLogged_ = 0;
    std::vector<LoggedPost> logged_;
    std::vector<const LoggedPost*> loggedRefs_;
    std::vector<bool> changed_; // which of the batch's posts changed the board

    std::mutex foldMutex_; // one fold (or load, or reload) at a time, in the order they took their posts
    std::int64_t foldedThrough_ = 0;
    std::int64_t dataVersion_ = 0;
    std::mutex reportMutex_;
    std::chrono::steady_clock::time_point lastReport_{};

    std::mutex foldWanted_;
    std::condition_variable foldWake_;
    bool stopping_ = false;
    std::unique_ptr<PostBatcher> batcher_;
    std::thread foldThread_;
    std::thread syncThread_;
};

} // namespace

std::unique_ptr<ScoreStore> OpenSqliteStore(const std::string& path, std::size_t connections,
                                            std::int64_t cacheMiB) {
    return std::make_unique<SqliteStore>(path, connections, cacheMiB);
}

} // namespace tolvane::server
