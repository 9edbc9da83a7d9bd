#pragma once

namespace engine {

// Which clock a wait or an animation runs on: game time (frozen while the time scale is 0) or real time
// (a pause dialog and its countdown go on while the game stands still).
enum class TimeMode { Scaled, Unscaled };

} // namespace engine
