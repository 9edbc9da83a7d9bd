#include "storage/board/PostLog.h"

#include "storage/StorageError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// A segment is a header followed by records:
//
//   header:  "TDpostlg" (8 bytes), version (u32, little-endian)
//   record:  length of the post (u32), CRC-32C of the length's four bytes and the post (u32), the post
//   post:    id, name, avatar, country (each a varint length and its bytes), then score, win, lose,
//            fail and stamp (each a zigzag varint)
//
// Varints keep a typical post near 60 bytes; the length is before the checksum so that a damaged
// length is caught like any other damaged byte.

namespace tolvane::server {
namespace {

constexpr std::array<char, 8> kMagic = {'T', 'D', 'p', 'o', 's', 't', 'l', 'g'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderSize = kMagic.size() + 4;
constexpr std::size_t kRecordHead = 8; // length + checksum
// The append buffer keeps its memory between calls, but not what one huge batch made it grow to.
constexpr std::size_t kKeptBufferBytes = 1 << 20;

// CRC-32C (Castagnoli, reflected polynomial 0x82F63B78), eight bytes a step with eight tables.
constexpr std::array<std::array<std::uint32_t, 256>, 8> MakeCrcTables() {
    std::array<std::array<std::uint32_t, 256>, 8> tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1u) ? 0x82F63B78u : 0u);
        tables[0][i] = crc;
    }
    for (std::size_t t = 1; t < 8; ++t)
        for (std::size_t i = 0; i < 256; ++i)
            tables[t][i] = (tables[t - 1][i] >> 8) ^ tables[0][tables[t - 1][i] & 0xFFu];
    return tables;
}

constexpr auto kCrcTables = MakeCrcTables();

std::uint32_t Crc32cPortable(const unsigned char* data, std::size_t size, std::uint32_t crc) {
    const auto& t = kCrcTables;
    while (size >= 8) {
        const std::uint32_t low = crc ^ (std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 |
                                         std::uint32_t{data[2]} << 16 | std::uint32_t{data[3]} << 24);
        crc = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^ t[4][low >> 24] ^
              t[3][data[4]] ^ t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]];
        data += 8;
        size -= 8;
    }
    while (size-- > 0) crc = (crc >> 8) ^ t[0][(crc ^ *data++) & 0xFFu];
    return crc;
}

#if defined(__x86_64__)
// The same polynomial as the processor's crc32 instruction (SSE4.2): about three times the speed of the
// tables, which made the checksum a fifth of an append's time.
__attribute__((target("sse4.2"))) std::uint32_t Crc32cSse42(const unsigned char* data, std::size_t size,
                                                            std::uint32_t crc) {
    std::uint64_t wide = crc;
    while (size >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data, 8);
        wide = __builtin_ia32_crc32di(wide, word);
        data += 8;
        size -= 8;
    }
    crc = static_cast<std::uint32_t>(wide);
    while (size-- > 0) crc = __builtin_ia32_crc32qi(crc, *data++);
    return crc;
}

const bool kHasSse42 = __builtin_cpu_supports("sse4.2");
#endif

// CRC-32C of `size` bytes, going on from the CRC of the bytes before them (0 for none).
std::uint32_t Crc32c(const unsigned char* data, std::size_t size, std::uint32_t crc = 0) {
#if defined(__x86_64__)
    if (kHasSse42) return ~Crc32cSse42(data, size, ~crc);
#endif
    return ~Crc32cPortable(data, size, ~crc);
}

void PutU32(unsigned char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t GetU32(const unsigned char* at) {
    return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
           std::uint32_t{at[3]} << 24;
}

// The writers below write through a pointer into room reserved beforehand (see RecordRoom) and return
// the pointer past what they wrote.
constexpr std::size_t kMaxVarint = 10;

unsigned char* PutVarint(unsigned char* out, std::uint64_t value) {
    while (value >= 0x80) {
        *out++ = static_cast<unsigned char>(value | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<unsigned char>(value);
    return out;
}

unsigned char* PutSigned(unsigned char* out, std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return PutVarint(out, (bits << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0));
}

unsigned char* PutString(unsigned char* out, const std::string& text) {
    out = PutVarint(out, text.size());
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// The most bytes a post's record can take.
std::size_t RecordRoom(const LoggedPost& logged) {
    const PlayerPost& post = logged.post;
    return kRecordHead + 9 * kMaxVarint + post.idUser.size() + post.name.size() + post.avatar.size() +
           post.country.size();
}

// Reads one post back; every length is checked against the bytes there are.
class PostReader {
public:
    PostReader(const unsigned char* data, std::size_t size) : at_(data), end_(data + size) {}

    std::optional<LoggedPost> Read() {
        LoggedPost logged;
        auto& post = logged.post;
        if (!String(post.idUser) || !String(post.name) || !String(post.avatar) || !String(post.country) ||
            !Signed(post.score) || !Signed(post.win) || !Signed(post.lose) || !Signed(post.fail) ||
            !Signed(logged.stamp) || at_ != end_)
            return std::nullopt;
        return logged;
    }

private:
    bool Varint(std::uint64_t& value) {
        value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (at_ == end_) return false;
            const unsigned char byte = *at_++;
            value |= std::uint64_t{byte & 0x7Fu} << shift;
            if ((byte & 0x80u) == 0) return shift < 63 || byte <= 1;
        }
        return false;
    }

    bool Signed(std::int64_t& value) {
        std::uint64_t bits = 0;
        if (!Varint(bits)) return false;
        value = static_cast<std::int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
        return true;
    }

    bool String(std::string& text) {
        std::uint64_t size = 0;
        if (!Varint(size) || size > static_cast<std::uint64_t>(end_ - at_)) return false;
        text.assign(reinterpret_cast<const char*>(at_), static_cast<std::size_t>(size));
        at_ += size;
        return true;
    }

    const unsigned char* at_;
    const unsigned char* end_;
};

// The outcome of checking one record at `offset`: its post when intact, and where the next one begins.
struct RecordAt {
    std::optional<LoggedPost> post;
    std::size_t next = 0;
    bool cutShort = false; // the file ends inside it
};

RecordAt CheckRecord(const std::vector<unsigned char>& bytes, std::size_t offset) {
    RecordAt result;
    const std::size_t left = bytes.size() - offset;
    if (left < kRecordHead) {
        result.cutShort = true;
        return result;
    }
    const unsigned char* head = bytes.data() + offset;
    const std::uint32_t length = GetU32(head);
    if (length > left - kRecordHead) {
        result.cutShort = true;
        return result;
    }
    result.next = offset + kRecordHead + length;
    const std::uint32_t crc = Crc32c(head + kRecordHead, length, Crc32c(head, 4));
    if (crc != GetU32(head + 4)) return result;
    result.post = PostReader(head + kRecordHead, length).Read();
    return result;
}

std::string Reason(int error) {
    switch (error) {
    case ENOSPC: return "disk full";
    case EDQUOT: return "disk quota exceeded";
    case EFBIG: return "file too large";
    case EIO: return "input/output error";
    case EROFS: return "read-only file system";
    case EACCES:
    case EPERM: return "permission denied";
    default: return std::strerror(error);
    }
}

// A file descriptor, closed on destruction.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            Reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Reset(); }

    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void Reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

std::array<unsigned char, kHeaderSize> Header() {
    std::array<unsigned char, kHeaderSize> header{};
    std::memcpy(header.data(), kMagic.data(), kMagic.size());
    PutU32(header.data() + kMagic.size(), kVersion);
    return header;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, offset);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
        offset += written;
    }
    return true;
}

} // namespace

struct PostLog::Impl {
    std::string stem;   // "<database>-posts."
    std::string folder; // the database's folder
    Fd folderFd;
    Fd lock;

    mutable std::mutex mutex;
    std::map<std::uint64_t, std::uint64_t> segments; // number -> bytes, not yet dropped
    std::uint64_t current = 0;                       // the newest segment's number
    Fd currentFd;                                    // open while appends can go to `current`
    std::vector<Fd> unsynced;                        // segments closed since the last Sync
    bool folderUnsynced = false;                     // a segment was created since the last Sync
    std::uint64_t currentSize = 0;
    std::vector<unsigned char> buffer;

    std::vector<LoggedPost> recovered;
    std::size_t damaged = 0;

    std::string SegmentPath(std::uint64_t number) const { return fmt::format("{}{}", stem, number); }

    void SyncFolder() {
        if (::fsync(folderFd.Get()) != 0)
            throw StorageError(fmt::format("the post log's folder {}: cannot sync: {}", folder, Reason(errno)));
    }

    void TakeLock(const std::string& databasePath) {
        const std::string path = stem + "lock";
        lock = Fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
        if (!lock) throw StorageError(fmt::format("the post log lock {}: cannot open: {}", path, Reason(errno)));
        if (::flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                throw StorageError(
                    fmt::format("the post log of {} ({}) is in use by another server", databasePath, path));
            throw StorageError(fmt::format("the post log lock {}: cannot lock: {}", path, Reason(errno)));
        }
    }

    // The numbers of the segments present, oldest first. A name that is not "<stem><number>" with a
    // plain decimal number is not ours and is left alone.
    std::vector<std::uint64_t> FindSegments() const {
        const std::string prefix = std::filesystem::path(stem).filename().string();
        std::vector<std::uint64_t> numbers;
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
            const std::string_view digits = std::string_view(name).substr(prefix.size());
            if (digits.front() == '0') continue;
            std::uint64_t number = 0;
            const auto [stop, code] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            if (code == std::errc() && stop == digits.data() + digits.size()) numbers.push_back(number);
        }
        if (error) throw StorageError(fmt::format("the post log's folder {}: cannot list: {}", folder, error.message()));
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    // Reads one segment's intact records into `recovered` and cuts off a damaged tail.
    void ReadSegment(std::uint64_t number) {
        const std::string path = SegmentPath(number);
        const Fd fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
        if (!fd) throw StorageError(fmt::format("the post log segment {}: cannot open: {}", path, Reason(errno)));
        struct stat info {};
        if (::fstat(fd.Get(), &info) != 0)
            throw StorageError(fmt::format("the post log segment {}: cannot read: {}", path, Reason(errno)));
        std::vector<unsigned char> bytes(static_cast<std::size_t>(info.st_size));
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t got = ::pread(fd.Get(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0)
                throw StorageError(fmt::format("the post log segment {}: cannot read: {}", path, Reason(errno)));
            if (got == 0) {
                bytes.resize(done);
                break;
            }
            done += static_cast<std::size_t>(got);
        }

        // A file shorter than a header that starts like one was cut off as it was being created: it holds
        // no record.
        const auto header = Header();
        const std::size_t headerPart = std::min(bytes.size(), kHeaderSize);
        if (!bytes.empty() && std::memcmp(bytes.data(), header.data(), std::min(headerPart, kMagic.size())) != 0)
            throw StorageError(fmt::format("the post log segment {} is not a post log segment", path));
        if (bytes.size() < kHeaderSize) {
            if (!bytes.empty() && std::memcmp(bytes.data(), header.data(), headerPart) != 0)
                throw StorageError(fmt::format("the post log segment {} is not a post log segment", path));
            segments[number] = bytes.size();
            return;
        }
        if (const std::uint32_t version = GetU32(bytes.data() + kMagic.size()); version != kVersion)
            throw StorageError(fmt::format("the post log segment {} has version {}; this server reads version {}",
                                           path, version, kVersion));

        std::size_t offset = kHeaderSize;
        while (offset < bytes.size()) {
            RecordAt record = CheckRecord(bytes, offset);
            if (!record.post) break;
            recovered.push_back(std::move(*record.post));
            offset = record.next;
        }
        if (offset < bytes.size()) {
            damaged += CountDamaged(bytes, offset);
            // The records after the damage are lost with it: once one record cannot be trusted, neither can
            // the lengths that lead past it. Cutting here keeps the next opening from reading them either.
            if (::ftruncate(fd.Get(), static_cast<off_t>(offset)) != 0 || ::fdatasync(fd.Get()) != 0)
                throw StorageError(fmt::format("the post log segment {}: cannot cut off its damaged tail: {}", path,
                                               Reason(errno)));
        }
        segments[number] = offset;
    }

    // How many records a damaged tail held: the damaged one, then those after it that still check out
    // when its length can be followed, and one more for whatever remains after those.
    static std::size_t CountDamaged(const std::vector<unsigned char>& bytes, std::size_t offset) {
        const RecordAt first = CheckRecord(bytes, offset);
        if (first.cutShort) return 1;
        std::size_t count = 1;
        offset = first.next;
        while (offset < bytes.size()) {
            const RecordAt record = CheckRecord(bytes, offset);
            ++count;
            if (!record.post) break;
            offset = record.next;
        }
        return count;
    }

    // Starts segment `current + 1` and makes it the newest. Without `syncFolder` the caller syncs the
    // folder before it counts on the new segment being found after a crash.
    void StartSegment(bool syncFolder = true) {
        const std::uint64_t number = current + 1;
        const std::string path = SegmentPath(number);
        Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (!fd) throw StorageError(fmt::format("the post log segment {}: cannot create: {}", path, Reason(errno)));
        const auto header = Header();
        if (!WriteAll(fd.Get(), header.data(), header.size(), 0)) {
            const int error = errno;
            fd.Reset();
            ::unlink(path.c_str());
            throw StorageError(fmt::format("the post log segment {}: cannot write: {}", path, Reason(error)));
        }
        // The folder is synced so that a later Sync of the segment's data finds the segment itself there.
        if (syncFolder) SyncFolder();
        current = number;
        currentFd = std::move(fd);
        currentSize = header.size();
        segments[number] = currentSize;
    }

    void Encode(std::span<const LoggedPost* const> posts) {
        std::size_t room = 0;
        for (const LoggedPost* logged : posts) room += RecordRoom(*logged);
        buffer.resize(room); // the buffer's memory is kept between calls; resize only sets its length
        unsigned char* out = buffer.data();
        for (const LoggedPost* logged : posts) {
            unsigned char* const head = out;
            const PlayerPost& post = logged->post;
            out = PutString(out + kRecordHead, post.idUser);
            out = PutString(out, post.name);
            out = PutString(out, post.avatar);
            out = PutString(out, post.country);
            out = PutSigned(out, post.score);
            out = PutSigned(out, post.win);
            out = PutSigned(out, post.lose);
            out = PutSigned(out, post.fail);
            out = PutSigned(out, logged->stamp);
            const auto length = static_cast<std::size_t>(out - head) - kRecordHead;
            if (length > std::numeric_limits<std::uint32_t>::max())
                throw StorageError(fmt::format("the post log: a post of {} bytes is too large to record", length));
            PutU32(head, static_cast<std::uint32_t>(length));
            PutU32(head + 4, Crc32c(head + kRecordHead, length, Crc32c(head, 4)));
        }
        buffer.resize(static_cast<std::size_t>(out - buffer.data()));
    }

    void Append(std::span<const LoggedPost* const> posts) {
        if (!currentFd) StartSegment(); // the segment before could not be taken back after a failed write
        Encode(posts);
        const std::size_t size = buffer.size();
        const bool written = WriteAll(currentFd.Get(), buffer.data(), size, static_cast<off_t>(currentSize));
        const int error = errno;
        if (buffer.capacity() > kKeptBufferBytes) std::vector<unsigned char>().swap(buffer);
        if (written) {
            currentSize += size;
            segments[current] = currentSize;
            return;
        }
        const std::string path = SegmentPath(current);
        if (::ftruncate(currentFd.Get(), static_cast<off_t>(currentSize)) != 0) {
            // The bytes written stay at the end of this segment and the next opening cuts them off. Zeros
            // over its first record's length and checksum (no new room needed, so this can work on a full
            // disk) make sure that opening reads none of its posts even when whole records got in. No
            // record goes after it: the log goes on in a new segment.
            const std::array<unsigned char, kRecordHead> zeros{};
            [[maybe_unused]] const ssize_t ignored =
                ::pwrite(currentFd.Get(), zeros.data(), zeros.size(), static_cast<off_t>(currentSize));
            ::fdatasync(currentFd.Get());
            struct stat info {};
            if (::fstat(currentFd.Get(), &info) == 0) segments[current] = static_cast<std::uint64_t>(info.st_size);
            currentFd.Reset();
            try {
                StartSegment();
            } catch (const StorageError&) {
                // The next append tries again.
            }
        }
        throw StorageError(fmt::format("the post log segment {}: cannot write: {}", path, Reason(error)));
    }
};

PostLog::PostLog(const std::string& databasePath) : impl_(std::make_unique<Impl>()) {
    Impl& log = *impl_;
    log.stem = databasePath + "-posts.";
    const std::filesystem::path parent = std::filesystem::path(databasePath).parent_path();
    log.folder = parent.empty() ? std::string(".") : parent.string();
    log.folderFd = Fd(::open(log.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!log.folderFd)
        throw StorageError(fmt::format("the post log's folder {}: cannot open: {}", log.folder, Reason(errno)));
    log.TakeLock(databasePath);
    for (const std::uint64_t number : log.FindSegments()) {
        log.ReadSegment(number);
        log.current = number;
    }
    log.StartSegment();
}

PostLog::~PostLog() {
    if (!impl_) return;
    for (const auto& file : impl_->unsynced)
        ::fdatasync(file.Get());
    if (impl_->currentFd) ::fdatasync(impl_->currentFd.Get());
    if (impl_->folderUnsynced) ::fsync(impl_->folderFd.Get());
}

std::vector<LoggedPost> PostLog::TakeRecovered() {
    const std::lock_guard guard(impl_->mutex);
    return std::exchange(impl_->recovered, {});
}

std::size_t PostLog::DamagedAtOpen() const {
    const std::lock_guard guard(impl_->mutex);
    return impl_->damaged;
}

void PostLog::Append(std::span<const LoggedPost* const> posts) {
    if (posts.empty()) return;
    Impl& log = *impl_;
    const std::lock_guard guard(log.mutex);
    log.Append(posts);
}

// The syncs run outside the lock, on a copy of the descriptor: appends go on meanwhile.
void PostLog::Sync() {
    Impl& log = *impl_;
    std::vector<Fd> files;
    bool folder = false;
    std::string path;
    {
        const std::lock_guard guard(log.mutex);
        files = std::move(log.unsynced);
        log.unsynced.clear();
        if (log.currentFd) files.emplace_back(::dup(log.currentFd.Get()));
        folder = std::exchange(log.folderUnsynced, false);
        path = log.SegmentPath(log.current);
    }
    for (const auto& file : files) {
        if (!file || ::fdatasync(file.Get()) != 0)
            throw StorageError(fmt::format("the post log segment {}: cannot sync: {}", path, Reason(errno)));
    }
    if (folder) log.SyncFolder();
}

// No sync here: the segment closed and the new one's name in the folder reach the disk at the next Sync,
// so whoever rotates (while posts wait) never waits for the disk.
std::uint64_t PostLog::Rotate() {
    Impl& log = *impl_;
    const std::lock_guard guard(log.mutex);
    const std::uint64_t closed = log.current;
    if (log.currentFd) log.unsynced.push_back(std::move(log.currentFd));
    try {
        log.StartSegment(false);
        log.folderUnsynced = true;
    } catch (const StorageError&) {
        // The next append tries again.
    }
    return closed;
}

void PostLog::Drop(std::uint64_t segment) {
    Impl& log = *impl_;
    const std::lock_guard guard(log.mutex);
    // The newest segment takes the appends: it is never removed, whatever number is asked for.
    const std::uint64_t last = log.currentFd ? std::min(segment, log.current - 1) : std::min(segment, log.current);
    bool removed = false;
    for (auto it = log.segments.begin(); it != log.segments.end() && it->first <= last;) {
        const std::string path = log.SegmentPath(it->first);
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            throw StorageError(fmt::format("the post log segment {}: cannot remove: {}", path, Reason(errno)));
        it = log.segments.erase(it);
        removed = true;
    }
    if (removed) log.SyncFolder();
}

std::uint64_t PostLog::Bytes() const {
    const Impl& log = *impl_;
    const std::lock_guard guard(log.mutex);
    std::uint64_t total = 0;
    for (const auto& [number, bytes] : log.segments) total += bytes;
    return total;
}

} // namespace tolvane::server
