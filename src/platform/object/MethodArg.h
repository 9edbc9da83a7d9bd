#pragma once

#include <string>
#include <variant>

namespace engine {

// The one optional argument of a method called by name.
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

} // namespace engine
