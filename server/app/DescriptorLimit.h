#pragma once

#include <cstddef>

namespace tolvane::server {

// Every open connection is a descriptor: raises the process's soft limit on open descriptors towards
// `wanted`, as far as the hard limit allows, and returns the soft limit it ends with.
std::size_t RaiseDescriptorLimit(std::size_t wanted);

} // namespace tolvane::server
