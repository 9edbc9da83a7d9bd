#pragma once

#include "protocol/ScoreService.h"

#include <optional>
#include <string>
#include <string_view>

namespace tolvane::server {

// The path of a request target: the query dropped, "%XY" decoded. A broken escape is kept as it came,
// so it names no script.
std::string PathOfTarget(std::string_view target);

// The script at PREFIX/NAME.php, if the path names one.
std::optional<Script> ScriptAtPath(std::string_view prefix, std::string_view path);

} // namespace tolvane::server
