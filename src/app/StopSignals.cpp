#include "app/StopSignals.h"

#include <csignal>
#include <iterator>

namespace tolvane {

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT};

// A signal handler can only reach plain state like this; it is written by the handler alone.
volatile std::sig_atomic_t receivedSignal = 0;
struct sigaction previous[std::size(kStopSignals)];

extern "C" void RememberStop(int signal) {
    receivedSignal = signal;
}

} // namespace

StopSignals::StopSignals() {
    receivedSignal = 0;
    struct sigaction stop {};
    stop.sa_handler = RememberStop;
    sigemptyset(&stop.sa_mask);
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        sigaction(kStopSignals[i], &stop, &previous[i]);
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        sigaction(kStopSignals[i], &previous[i], nullptr);
}

int StopSignals::received() const {
    return receivedSignal;
}

const char* StopSignals::Name(int signal) {
    return signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : "a signal";
}

} // namespace tolvane
