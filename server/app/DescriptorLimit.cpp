/*
 * Reads the open-file limit, raises its soft value if that is below the wanted one, and returns
 * the value in force, or 0 when it cannot be read.
 */
#include "app/DescriptorLimit.h"

#include <algorithm>
#include <sys/resource.h>

namespace tolvane::server {

std::size_t RaiseDescriptorLimit(std::size_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    const auto target = static_cast<rlim_t>(wanted);
    if (limit.rlim_cur < target) {
        const rlim_t before = limit.rlim_cur;
        // Wanting 4352 under a hard limit of 4096 gives 4096.
        limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? target : std::min(target, limit.rlim_max);
        // On failure the old value is put back, so the return value stays true.
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) limit.rlim_cur = before;
    }
    return static_cast<std::size_t>(limit.rlim_cur);
}

} // namespace tolvane::server
