#pragma once

#include "storage/ScoreStore.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tolvane::server {

// A post as it was accepted, with the stamp it reached its score at.
struct LoggedPost {
    PlayerPost post;
    std::int64_t stamp = 0;

    // Field by field: PlayerPost has no == of its own, so a defaulted one here would be deleted.
    bool operator==(const LoggedPost& other) const {
        const PlayerPost& a = post;
        const PlayerPost& b = other.post;
        return stamp == other.stamp && a.idUser == b.idUser && a.name == b.name && a.avatar == b.avatar &&
               a.country == b.country && a.score == b.score && a.win == b.win && a.lose == b.lose &&
               a.fail == b.fail;
    }
};

// The posts accepted since the database file last took them in, appended to files beside the
// database: a post is committed once its record is in the log. The log is a run of numbered segments,
// "<database>-posts.<number>"; appending goes to the newest. Once the database holds everything a
// segment recorded, the segment is dropped.
//
// A record carries its length and a checksum. Reading stops at the first record that is cut short or
// does not match its checksum (a write cut off by a crash), and the segment is cut back there so later
// records are never written after damage. An append that fails is taken back the same way; if it
// cannot be, the log goes on in a new segment.
//
// One process at a time: opening takes an exclusive lock on "<database>-posts.lock", and a second
// opener gets StorageError at once. Safe to call from several threads.
class PostLog {
public:
    // Opens (creating it when missing) the log of the database at `databasePath` and reads every intact
    // record of every segment, oldest first. Throws StorageError when the lock is held elsewhere or the
    // folder cannot be written.
    explicit PostLog(const std::string& databasePath);
    ~PostLog();
    PostLog(const PostLog&) = delete;
    PostLog& operator=(const PostLog&) = delete;

    // What opening found, in the order it was appended. Cleared by the first call.
    std::vector<LoggedPost> TakeRecovered();
    // Records cut off at opening (a damaged tail), for the server's log.
    std::size_t DamagedAtOpen() const;

    // Appends the posts, in order, with one write. Returns once the operating system holds them (they
    // survive the process); throws StorageError and leaves none of them in the log otherwise.
    void Append(std::span<const LoggedPost* const> posts);

    // Writes what the operating system holds of the segments to the disk (they survive the machine): the
    // newest, those closed since the last Sync, and the folder's new names. Appends go on meanwhile.
    void Sync();

    // Starts a new segment for the appends that follow and returns the number of the one it closed,
    // without waiting for the disk: the next Sync takes the closed segment there.
    std::uint64_t Rotate();
    // Removes every segment up to and including `segment`: the database holds their posts.
    void Drop(std::uint64_t segment);

    // Bytes in the segments not yet dropped.
    std::uint64_t Bytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tolvane::server
