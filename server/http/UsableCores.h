#pragma once

#include <cstddef>

namespace tolvane::server {

// The cores this process may run on: those of its CPU affinity (what `taskset` or a container's
// cpuset leaves it), else every core of the machine. At least 1. The server's defaults count threads
// from it, so a server given four cores starts four I/O threads, not one per core of the machine.
std::size_t UsableCores();

} // namespace tolvane::server
