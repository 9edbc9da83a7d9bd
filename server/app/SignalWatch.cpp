#include "app/SignalWatch.h"

#include <pthread.h>

namespace tolvane::server {

SignalWatch::SignalWatch(std::function<void()> onSignal) {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
    watcher_ = std::thread([this, onSignal = std::move(onSignal)] {
        int received = 0;
        sigwait(&signals_, &received);
        // Woken by our own destructor rather than by a real signal: nothing to do.
        if (stopping_.load()) return;
        onSignal();
    });
}

SignalWatch::~SignalWatch() {
    stopping_.store(true);
    // The watcher may already have returned after a real signal; then this signal stays pending in the
    // blocked set and is dropped with it below.
    pthread_kill(watcher_.native_handle(), SIGTERM);
    watcher_.join();
    // Discard a signal still pending for the process before unblocking, so it does not kill us now.
    timespec zero{};
    while (sigtimedwait(&signals_, nullptr, &zero) > 0) {
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

} // namespace tolvane::server
