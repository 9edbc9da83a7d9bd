#pragma once

#include "storage/ScoreStore.h"

#include <string_view>

namespace tolvane::server {

// The word that marks a task's kind in the tasks table.
constexpr std::string_view TaskKindName(TaskKind kind) {
    return kind == TaskKind::mission ? "mission" : "challenge";
}

} // namespace tolvane::server
