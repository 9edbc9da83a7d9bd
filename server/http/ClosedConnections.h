#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::server {

// Why the server ended a connection on its own.
enum class CloseReason {
    slowHeaders, // the request's headers were not all in within the header timeout
    slowBody,    // its body was not all in within the body timeout
    idle,        // no next request within the idle timeout
    slowReader,  // the reply was not taken within the write timeout
    overLimit,   // refused at once: the connections open were at the limit
};

// What the lines name besides the counts.
struct CloseLimits {
    std::chrono::milliseconds headerTimeout{0};
    std::chrono::milliseconds bodyTimeout{0};
    std::chrono::milliseconds idleTimeout{0};
    std::chrono::milliseconds writeTimeout{0};
    std::size_t maxConnections = 0;
};

// Counts the connections closed for each reason, from any thread, and words them as one line per
// reason for the log: a thousand slow clients make one line, not a thousand.
class ClosedConnections {
public:
    explicit ClosedConnections(const CloseLimits& limits) : limits_(limits) {}

    void Count(CloseReason reason) {
        counts_[static_cast<std::size_t>(reason)].fetch_add(1, std::memory_order_relaxed);
    }

    // One line per reason counted since the last call (none for a reason without any), the counts then
    // start again from zero. `window` is how long they were counted, for the wording.
    std::vector<std::string> TakeLines(std::chrono::milliseconds window);

private:
    static constexpr std::size_t kReasons = 5;
    const CloseLimits limits_;
    std::array<std::atomic<std::uint64_t>, kReasons> counts_{};
};

} // namespace tolvane::server
