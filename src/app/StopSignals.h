#pragma once

namespace tolvane {

// While it lives, SIGTERM and SIGINT no longer end the process at once: they ask the frame loop to stop
// at the end of its frame, so saved progress is flushed and the stop is logged as for a closed window.
// The handlers found before come back when it goes. One at a time.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop, or 0 while none has.
    int received() const;
    // "SIGTERM" or "SIGINT".
    static const char* Name(int signal);
};

} // namespace tolvane
