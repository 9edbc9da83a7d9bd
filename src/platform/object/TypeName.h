#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A type's readable name ("HeroController", "engine::Animator"), for log lines.
std::string TypeName(const std::type_info& type);

} // namespace engine
