/*
 * Feeds and trims a text label used as a log. Awake shares the label through Modules, and Start
 * sets up the repeating calls, which find their methods by the names in DeclareMethods.
 */
#include "core/behaviours/DebugController.h"

#include "core/Modules.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"

#include <fmt/format.h>

void DebugController::Awake() {
    Modules::textDebug = textDebug;
}

void DebugController::Start() {
    if (checkFPS)
        InvokeRepeating(kShowFpsMethod, kFpsEverySeconds, kFpsEverySeconds, engine::TimeMode::Unscaled);
    InvokeRepeating(kTrimLogMethod, kTrimEverySeconds, kTrimEverySeconds, engine::TimeMode::Unscaled);
}

void DebugController::ShowFPS() {
    engine::Label* label = textDebug.get();
    // The repeating call goes on even when the label is gone.
    if (label == nullptr) return;
    const float frameTime = world().clock().smoothedFrameTime();
    // No frame measured yet (or frames of no length): no rate to tell.
    const float fps = frameTime > 0.0f ? 1.0f / frameTime : 0.0f;
    label->text += fmt::format("\nFPS:{}", fps);
}

void DebugController::TrimLog() {
    if (engine::Label* label = textDebug.get()) label->text = LastLines(label->text, kMaxLines);
}

std::string DebugController::LastLines(const std::string& text, std::size_t maxLines) {
    // Walk back from the end over maxLines line feeds: what follows the last of them is kept.
    std::size_t start = text.size();
    for (std::size_t found = 0; found < maxLines; ++found) {
        // Reached for an empty text or a line feed at position 0; start - 1 would wrap around
        // here.
        if (start == 0) return text;
        const std::size_t feed = text.rfind('\n', start - 1);
        if (feed == std::string::npos) return text;
        start = feed;
    }
    // Skips the line feed itself: "a\nb\nc" with maxLines 2 stops at the feed after a and gives
    // "b\nc".
    return text.substr(start + 1);
}

void DebugController::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kShowFpsMethod, &DebugController::ShowFPS);
    table.Add(kTrimLogMethod, &DebugController::TrimLog);
}
