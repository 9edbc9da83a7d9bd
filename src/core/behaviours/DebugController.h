#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
}

// The on-screen debug log. It makes its label the hub's textDebug, adds a frame-rate line every second
// (when checkFPS) and every three seconds trims the log to its last 30 lines. Both run on real time, so
// the log goes on while the game is paused.
class DebugController final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(DebugController)
    // Methods other code calls by name.
    static constexpr std::string_view kShowFpsMethod = "ShowFPS";
    static constexpr std::string_view kTrimLogMethod = "TrimLog";

    static constexpr float kFpsEverySeconds = 1.0f;
    static constexpr float kTrimEverySeconds = 3.0f;
    static constexpr std::size_t kMaxLines = 30;

    engine::Handle<engine::Label> textDebug;
    bool checkFPS = true;

    // Appends a line feed and "FPS:" with the frame rate of the engine's smoothed frame time.
    void ShowFPS();
    // More than kMaxLines lines: only the last kMaxLines are kept.
    void TrimLog();

    // The last maxLines lines of text (split at line feeds), joined by line feeds; text itself when it
    // has no more lines than that.
    static std::string LastLines(const std::string& text, std::size_t maxLines);

    void Awake() override;
    void Start() override;
    void DeclareMethods(engine::MethodTable& table) override;
};
