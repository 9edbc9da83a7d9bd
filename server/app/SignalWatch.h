#pragma once

#include <atomic>
#include <functional>
#include <signal.h>
#include <thread>

namespace tolvane::server {

// Turns SIGINT and SIGTERM into a call of `onSignal` on a thread of its own, so the server can stop in
// an orderly way instead of dying in the middle of a write. Build it before any other thread starts:
// the signals are blocked in this thread and in every thread started after it.
class SignalWatch {
public:
    explicit SignalWatch(std::function<void()> onSignal);
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

private:
    sigset_t signals_{};
    sigset_t previous_{};
    std::thread watcher_;
    std::atomic<bool> stopping_{false};
};

} // namespace tolvane::server
