// The reader of recorded sessions: a recording is a file anyone may hand to --replay.
#include "FuzzCheck.h"
#include "app/Replay.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto replay = tolvane::ParseReplay(text, error);
    if (!replay) {
        // A refusal names the line it stopped at.
        FUZZ_CHECK(error.rfind("line ", 0) == 0);
        return 0;
    }
    // Every frame and event is a line of its own: what was read is never more than the input holds.
    std::size_t lines = 0;
    for (const char c : text) lines += c == '\n';
    std::size_t items = 0;
    for (const tolvane::ReplayFrame& frame : replay->frames) items += 1 + frame.events.size();
    FUZZ_CHECK(items + 4 <= lines);
    // What was read writes back as a recording that reads the same way again.
    std::string again;
    const auto reread = tolvane::ParseReplay(tolvane::FormatReplay(*replay), again);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(reread->frames == replay->frames && reread->seed == replay->seed);
    FUZZ_CHECK(reread->autopilot == replay->autopilot && reread->start == replay->start);
    FUZZ_CHECK(reread->complete == replay->complete);
    return 0;
}
