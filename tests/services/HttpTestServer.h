#pragma once

#include <httplib.h>

#include <string>
#include <chrono>
#include <thread>

// A cpp-httplib server on a free loopback port, serving on its own threads for the scope's lifetime.
// Add routes through server() before the first request.
class HttpTestServer {
public:
    HttpTestServer() {
        server_.set_tcp_nodelay(true);
        server_.new_task_queue = [] { return new httplib::ThreadPool(8); };
    }
    ~HttpTestServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    httplib::Server& server() { return server_; }

    // Binds (the socket listens from here on, so requests can be sent at once) and starts serving.
    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the server runs would be lost, and the join would then wait for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};
