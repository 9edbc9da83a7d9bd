/*
 * Counts the cores in the affinity mask, else takes the hardware count, which may be 0 when
 * unknown, hence the floor of 1.
 */
#include "http/UsableCores.h"

#include <algorithm>
#include <sched.h>
#include <thread>

namespace tolvane::server {

std::size_t UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<std::size_t>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace tolvane::server
