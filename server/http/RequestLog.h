#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace tolvane::server {

// One line per request: time, method, path, status, reply size, the first characters of the device id
// of a post and why a request was refused. No name, address or avatar is written.
struct RequestSummary {
    std::string_view method;
    std::string_view path;
    int status = 0;
    std::size_t replyBytes = 0;
    std::string_view idUser; // empty when the request carries none
    std::string_view refusal;
};

std::string FormatLogLine(const RequestSummary& request, std::chrono::system_clock::time_point when);

// Writes request lines to one stream (nothing when it is null) and failures to another. Request lines
// are buffered and flushed once a second and when the log is destroyed, so a busy server does not pay
// a write per request.
class RequestLog {
public:
    explicit RequestLog(std::FILE* requests, std::FILE* errors = stderr);
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    void Write(const RequestSummary& request);
    // A line of the server's own (what it closed, say), after the time; not written when requests are
    // not logged.
    void Note(std::string_view text);
    // For failures of the server itself (a database error): written at once, also when requests are
    // not logged.
    void Error(std::string_view message);

private:
    void FlushEverySecond(std::stop_token stop);

    std::FILE* out_;
    std::FILE* errors_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread flusher_; // last: stopped and joined before the rest goes
};

} // namespace tolvane::server
