/*
 * Turns the counts of connections the server ended into log lines, in the order of the reasons,
 * leaving out a reason without any. Counting may go on in other threads meanwhile; a close that
 * comes after its counter was taken shows up in the next call's lines. The limits given at
 * construction supply the timeouts and the maximum named in the text.
 */
#include "http/ClosedConnections.h"

#include <cmath>
#include <fmt/format.h>

namespace tolvane::server {

namespace {

// 300 ms is "0.3 s", 5 000 ms "5 s".
std::string Seconds(std::chrono::milliseconds duration) {
    // Rounds to tenths first, then {:g} drops a trailing zero: 60 012 ms gives 600.12, 600 and so
    // "60 s".
    return fmt::format("{:g} s", std::round(static_cast<double>(duration.count()) / 100.0) / 10.0);
}

std::string Connections(std::uint64_t count) {
    return fmt::format("{} connection{}", count, count == 1 ? "" : "s");
}

} // namespace

std::vector<std::string> ClosedConnections::TakeLines(std::chrono::milliseconds window) {
    std::vector<std::string> lines;
    const auto during = fmt::format("in the last {}", Seconds(window));
    for (std::size_t i = 0; i < kReasons; ++i) {
        // Read and zeroed in one step: a close counted between two separate steps would be lost.
        const std::uint64_t count = counts_[i].exchange(0, std::memory_order_relaxed);
        if (count == 0) continue;
        const bool one = count == 1;
        const auto connections = Connections(count);
        // The index is the enumerator's value, so a new reason needs a larger kReasons and a case
        // here.
        switch (static_cast<CloseReason>(i)) {
        case CloseReason::slowHeaders:
            lines.push_back(fmt::format("closed {} that did not send {} headers within {} {}", connections,
                                        one ? "its" : "their", Seconds(limits_.headerTimeout), during));
            break;
        case CloseReason::slowBody:
            lines.push_back(fmt::format("closed {} that did not send {} within {} {}", connections,
                                        one ? "its body" : "their bodies", Seconds(limits_.bodyTimeout),
                                        during));
            break;
        case CloseReason::idle:
            lines.push_back(fmt::format("closed {} left idle for {} {}", connections,
                                        Seconds(limits_.idleTimeout), during));
            break;
        case CloseReason::slowReader:
            lines.push_back(fmt::format("closed {} that did not take {} reply within {} {}", connections,
                                        one ? "its" : "their", Seconds(limits_.writeTimeout), during));
            break;
        case CloseReason::overLimit:
            lines.push_back(fmt::format("refused {} over the limit of {} open {}", connections,
                                        limits_.maxConnections, during));
            break;
        }
    }
    return lines;
}

} // namespace tolvane::server
