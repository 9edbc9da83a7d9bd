#include "http/RequestLog.h"

#include <ctime>
#include <fmt/format.h>

namespace tolvane::server {

namespace {

constexpr std::size_t kIdPrefixLength = 6;

std::string IdPrefix(std::string_view idUser) {
    std::string prefix;
    for (const char c : idUser.substr(0, kIdPrefixLength)) {
        const bool plain =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
        prefix += plain ? c : '?';
    }
    return prefix;
}

// The path as seen, but never with a control character that could forge a log line.
std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, 200)) {
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    }
    return out;
}

struct Stamp {
    char text[32];
};

Stamp StampOf(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    Stamp stamp{};
    std::strftime(stamp.text, sizeof stamp.text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return stamp;
}

} // namespace

std::string FormatLogLine(const RequestSummary& request, std::chrono::system_clock::time_point when) {
    std::string line = fmt::format("{} {} {} {} {}B", StampOf(when).text, Printable(request.method),
                                   Printable(request.path), request.status, request.replyBytes);
    if (!request.idUser.empty()) line += fmt::format(" id={}", IdPrefix(request.idUser));
    if (!request.refusal.empty()) line += fmt::format(" refused=\"{}\"", Printable(request.refusal));
    line += '\n';
    return line;
}

RequestLog::RequestLog(std::FILE* requests, std::FILE* errors) : out_(requests), errors_(errors) {
    if (out_ == nullptr) return;
    std::setvbuf(out_, nullptr, _IOFBF, 1 << 16);
    flusher_ = std::jthread([this](std::stop_token stop) { FlushEverySecond(stop); });
}

RequestLog::~RequestLog() {
    if (flusher_.joinable()) {
        flusher_.request_stop();
        flusher_.join();
    }
    if (out_ != nullptr) std::fflush(out_);
}

void RequestLog::FlushEverySecond(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        wake_.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
        std::fflush(out_);
    }
}

void RequestLog::Write(const RequestSummary& request) {
    if (out_ == nullptr) return;
    const auto line = FormatLogLine(request, std::chrono::system_clock::now());
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), out_);
}

void RequestLog::Note(std::string_view text) {
    if (out_ == nullptr) return;
    const auto line = fmt::format("{} {}\n", StampOf(std::chrono::system_clock::now()).text, Printable(text));
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), out_);
}

void RequestLog::Error(std::string_view message) {
    if (errors_ == nullptr) return;
    std::lock_guard lock(mutex_);
    if (out_ != nullptr && out_ != errors_) std::fflush(out_); // keep the two in order when they share a file
    fmt::print(errors_, "error: {}\n", Printable(message));
    std::fflush(errors_);
}

} // namespace tolvane::server
