#include <fmt/format.h>

#include <string_view>

#include "core/Modules.h"
#include "platform/log/Log.h"

// The counting of mission tokens and challenge letters during a run comes with the missions' in-run
// panels and rewards. Until then a token the hero touches is used up and counts for nothing.

void Modules::CountMissionItem() {
    engine::Log::Info("mission token collected: the mission count is not built yet, nothing is counted");
}

bool Modules::StepChallenge(std::string_view letter, int index) {
    engine::Log::Info(fmt::format(
        "challenge letter \"{}\" at position {} collected: the challenge step is not built yet, nothing is counted",
        letter, index));
    return false;
}
