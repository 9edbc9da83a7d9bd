#pragma once

#include <string_view>

#include "storage/ScoreStore.h"

namespace tolvane::server {

// The word that marks a task's kind in the tasks table.
constexpr std::string_view TaskKindName(TaskKind kind) { return kind == TaskKind::mission ? "mission" : "challenge"; }

} // namespace tolvane::server
