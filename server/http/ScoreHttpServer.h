#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace tolvane::server {

class ScoreService;
class RequestLog;

struct HttpSettings {
    std::string host = "127.0.0.1";
    int port = 8080; // 0 picks a free port
    // Worker threads: they run the scripts (the database work), never the sockets.
    std::size_t threads = 16;
    // Threads that read and write the sockets; 0: one per core this process may use (IoThreadCount).
    // A connection costs none of them while it waits.
    std::size_t ioThreads = 0;
    // Connections open at once; one more gets 503 "Busy" with "Connection: close" and is closed.
    std::size_t maxConnections = 4096;
    // A new connection must bring its request's headers within headerTimeout; after the headers, the body
    // must be in within bodyTimeout. A kept-alive connection may then wait idleTimeout for its next
    // request, whose headers again get headerTimeout from their first byte. Each is a deadline, not a
    // pause between bytes: a client trickling bytes is closed all the same.
    std::chrono::milliseconds headerTimeout{10'000};
    std::chrono::milliseconds bodyTimeout{10'000};
    std::chrono::milliseconds idleTimeout{5'000};
    // Where the scripts sit: "" for the root, else "/some/path" (no trailing "/").
    std::string prefix;
    // Requests per second and burst allowed to one client address; a rate of 0 switches the limit off.
    // One game sends a handful of requests per run; the default leaves room for a few hundred players
    // behind one shared address while a flood from it is mostly turned away.
    double ratePerSecond = 50;
    double rateBurst = 200;
    std::size_t maxBodyBytes = 8 * 1024;
    // The connections closed for a timeout or refused over the limit are counted, and the log gets one
    // line per reason with its count this often (and once more when the server stops).
    std::chrono::milliseconds closeReportEvery{5'000};
};

// The I/O threads these settings start: ioThreads, or one per usable core when it is 0.
std::size_t IoThreadCount(const HttpSettings& settings);

// The six scripts over HTTP/1.1 (keep-alive): form-encoded POSTs at PREFIX/NAME.php, everything else is
// 404. Every reply is plain text; the log gets one line per request. The sockets are served by a few
// event-driven threads; the scripts run on a pool of workers and hand their replies back.
class ScoreHttpServer {
public:
    ScoreHttpServer(const ScoreService& service, const HttpSettings& settings, RequestLog& log);
    ~ScoreHttpServer();
    ScoreHttpServer(const ScoreHttpServer&) = delete;
    ScoreHttpServer& operator=(const ScoreHttpServer&) = delete;

    // Binds the listening socket and returns its port; throws std::runtime_error when it cannot.
    int Bind();
    // Serves until Stop(). Then it accepts nothing more, closes the connections waiting for a request,
    // answers every request it has read (with "Connection: close") and returns once all are closed.
    void Run();
    // Safe from any thread, also before Run().
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tolvane::server
