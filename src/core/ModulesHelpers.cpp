#include <cmath>

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/time/GameClock.h"

int Modules::IntParseFast(std::string_view value) {
    // Unsigned arithmetic: an overlong string wraps instead of overflowing.
    unsigned int result = 0;
    for (char c : value) result = result * 10u + static_cast<unsigned int>(c - '0');
    return static_cast<int>(result);
}

int Modules::SecondsToTimePerFrame(int seconds) {
    // The step length is not exact in binary (0.02f is a hair under 0.02), so a whole number of steps
    // must not be rounded up to the next one: 5 s is 250 steps, not 251.
    const double steps = static_cast<double>(seconds) / static_cast<double>(engine::GameClock::kFixedDeltaTime);
    const double nearest = std::round(steps);
    if (std::abs(steps - nearest) < 1e-4) return static_cast<int>(nearest);
    return static_cast<int>(std::ceil(steps));
}

engine::GameObject* Modules::FindChildByName(const engine::GameObject& parent, std::string_view name) {
    return parent.FindDescendant(name);
}

void Modules::SetLayer(engine::GameObject& parent, std::string_view layerName, bool includeChildren) {
    parent.setLayer(layerName);
    if (!includeChildren) return;
    for (const auto& child : parent.children()) SetLayer(*child, layerName, true);
}

void Modules::SetAllowHoverbike(bool valueSet) {
    if (allowUseHoverbike == valueSet) return;
    // The head-start boost button reads this permission; its lock picture comes with the boost buttons.
    allowUseHoverbike = valueSet;
}
