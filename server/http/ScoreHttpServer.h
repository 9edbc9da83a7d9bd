#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace tolvane::server {

class ScoreService;
class RequestLog;

struct HttpSettings {
    std::string host = "127.0.0.1";
    int port = 8080; // 0 picks a free port
    std::size_t threads = 16;
    // Where the scripts sit: "" for the root, else "/some/path" (no trailing "/").
    std::string prefix;
    // Requests per second and burst allowed to one client address; a rate of 0 switches the limit off.
    // One game sends a handful of requests per run; the default leaves room for a few hundred players
    // behind one shared address while a flood from it is mostly turned away.
    double ratePerSecond = 50;
    double rateBurst = 200;
    std::size_t maxBodyBytes = 8 * 1024;
};

// The six scripts over HTTP: form-encoded POSTs at PREFIX/NAME.php, everything else is 404. Every reply
// is plain text; the log gets one line per request.
class ScoreHttpServer {
public:
    ScoreHttpServer(const ScoreService& service, const HttpSettings& settings, RequestLog& log);
    ~ScoreHttpServer();
    ScoreHttpServer(const ScoreHttpServer&) = delete;
    ScoreHttpServer& operator=(const ScoreHttpServer&) = delete;

    // Binds the listening socket and returns its port; throws std::runtime_error when it cannot.
    int Bind();
    // Serves until Stop(); requests under way are finished before it returns.
    void Run();
    // Safe from any thread, also before Run().
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tolvane::server
