/*
 * Builds log lines in memory and writes them to the streams under one mutex, so lines from
 * different threads do not mix. Request lines and notes stay in the stream's buffer until it
 * fills, the flusher thread's next round, an error or the destructor pushes them out. Errors are
 * flushed at once. The streams are not closed here: the caller keeps them open for as long as the
 * log lives.
 */
#include "http/RequestLog.h"

#include <ctime>
#include <fmt/format.h>
#include <iterator>

namespace tolvane::server {

namespace {

constexpr std::size_t kIdPrefixLength = 6;
constexpr std::size_t kPrintableLength = 200;

using LineBuffer = fmt::memory_buffer;

// Keeps at most six characters of the id, with "?" for whatever is not a letter, digit or hyphen.
void AppendIdPrefix(LineBuffer& out, std::string_view idUser) {
    for (const char c : idUser.substr(0, kIdPrefixLength)) {
        const bool plain =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
        out.push_back(plain ? c : '?');
    }
}

// The text as seen, but never with a control character that could forge a log line.
void AppendPrintable(LineBuffer& out, std::string_view text) {
    for (const char c : text.substr(0, kPrintableLength)) {
        // The cast matters where char is signed: the bytes of UTF-8 text from 0x80 up would be
        // negative there and all turn into "?".
        out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c);
    }
}

// "2000-01-01T00:00:00Z". Each thread keeps the last second it wrote: a busy server formats the time
// once a second, not once a line.
std::string_view StampOf(std::chrono::system_clock::time_point when) {
    // The returned view points into this thread's buffer, so it holds only until the same thread
    // asks for another second.
    thread_local std::time_t lastSeconds = -1;
    thread_local char stamp[32] = {};
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    if (seconds != lastSeconds) {
        std::tm utc{};
        gmtime_r(&seconds, &utc);
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
        lastSeconds = seconds;
    }
    return stamp;
}

// Gives, for example, "2000-01-01T00:00:00Z POST /a 200 12B id=abc123"; the id and refusal parts
// are left out when empty.
void AppendLogLine(LineBuffer& out, const RequestSummary& request,
                   std::chrono::system_clock::time_point when) {
    const auto stamp = StampOf(when);
    out.append(stamp.data(), stamp.data() + stamp.size());
    out.push_back(' ');
    AppendPrintable(out, request.method);
    out.push_back(' ');
    AppendPrintable(out, request.path);
    fmt::format_to(std::back_inserter(out), " {} {}B", request.status, request.replyBytes);
    if (!request.idUser.empty()) {
        fmt::format_to(std::back_inserter(out), " id=");
        AppendIdPrefix(out, request.idUser);
    }
    if (!request.refusal.empty()) {
        fmt::format_to(std::back_inserter(out), " refused=\"");
        AppendPrintable(out, request.refusal);
        out.push_back('"');
    }
    out.push_back('\n');
}

} // namespace

std::string FormatLogLine(const RequestSummary& request, std::chrono::system_clock::time_point when) {
    LineBuffer line;
    AppendLogLine(line, request, when);
    return fmt::to_string(line);
}

RequestLog::RequestLog(std::FILE* requests, std::FILE* errors) : out_(requests), errors_(errors) {
    if (out_ == nullptr) return;
    // Has to come before any other use of the stream. The buffer is 65 536 bytes.
    std::setvbuf(out_, nullptr, _IOFBF, 1 << 16);
    flusher_ = std::jthread([this](std::stop_token stop) { FlushEverySecond(stop); });
}

RequestLog::~RequestLog() {
    // There is no thread to join when requests are not logged. Joining first means the last flush
    // has no rival.
    if (flusher_.joinable()) {
        flusher_.request_stop();
        flusher_.join();
    }
    if (out_ != nullptr) std::fflush(out_);
}

void RequestLog::FlushEverySecond(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        // The predicate is never true, so the wait ends after a second or at once on a stop
        // request. The mutex is free meanwhile, which lets writers in.
        wake_.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
        std::fflush(out_);
    }
}

void RequestLog::Write(const RequestSummary& request) {
    if (out_ == nullptr) return;
    thread_local LineBuffer line; // keeps its room from one line to the next
    line.clear();
    // Formatted before the lock is taken, so threads queue only for the copy into the stream.
    AppendLogLine(line, request, std::chrono::system_clock::now());
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), out_);
}

void RequestLog::Note(std::string_view text) {
    if (out_ == nullptr) return;
    LineBuffer line;
    const auto stamp = StampOf(std::chrono::system_clock::now());
    line.append(stamp.data(), stamp.data() + stamp.size());
    line.push_back(' ');
    AppendPrintable(line, text);
    line.push_back('\n');
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), out_);
}

void RequestLog::Error(std::string_view message) {
    if (errors_ == nullptr) return;
    std::lock_guard lock(mutex_);
    // Takes the mutex already held here for granted: the request stream is shared with Write, Note
    // and the flusher.
    if (out_ != nullptr && out_ != errors_) std::fflush(out_); // keep the two in order when they share a file
    LineBuffer line;
    AppendPrintable(line, message);
    fmt::print(errors_, "error: {}\n", fmt::to_string(line));
    std::fflush(errors_);
}

} // namespace tolvane::server
