#include "core/Modules.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

// The bonus road's message panel is built with the bonus road; until then the call is logged and does
// nothing else.
void Modules::ShowMessageBonusRoad(int typeMessage) {
    engine::Log::Info(
        fmt::format("Modules::ShowMessageBonusRoad({}): the bonus-road message is not built yet; "
                    "nothing is shown",
                    typeMessage));
}
