#pragma once

#include <span>
#include <string>

namespace tolvane::server {

// The missions and challenges a new database starts with: two weeks of each, every mission pick-up look
// and every reward kind among them.
std::span<const std::string> DefaultMissions();
std::span<const std::string> DefaultChallenges();

} // namespace tolvane::server
