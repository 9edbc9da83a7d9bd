#pragma once

#include "platform/device/DeviceServices.h"
#include "platform/input/Input.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane {

// A recorded session: the seed, and for every frame its time step and what its input showed, so a replay
// feeds the game exactly what it read the first time.
//
// The file is text, one item a line, fields split by single spaces, every line ending in "\n":
//
//   tolvane-dash replay 1          the header, with the format's version
//   seed 1234567                   the seed of the game's one random source
//   player autopilot               who played: "autopilot" or "person"
//   clock 2026 12 23 16 40 5       the device's local date and time as the game started
//   frame 0.016666668              a frame and its time step in seconds; the lines up to the next
//                                  frame are that frame's input, fed before it runs:
//   size 480 800                     the screen size in pixels (on the first frame and when it changes)
//   clock 2026 12 23 16 40 6         the device's local date and time, when it changed
//   down 0 240 400                   a finger (id, x, y in pixels, origin at the bottom left) touches
//   move 0 250 420                   ... moves
//   up 0 250 420                     ... is lifted
//   key left                         a key is pressed: left, right, up, down, back, space, enter
//   end 3600                       the session ended after this many frames; nothing follows
//
// Numbers are written so they read back to the very same value (shortest round-trip form). A file
// without its end line is a session that stopped without closing it; it still plays.
struct ReplayEvent {
    enum class Type { Down, Move, Up, Key, Size, Clock };
    Type type = Type::Key;
    int fingerId = 0;
    glm::vec2 position{0.0f};
    engine::Key key = engine::Key::Left;
    glm::ivec2 size{0};
    engine::LocalDateTime clock;
    bool operator==(const ReplayEvent&) const = default;
};

struct ReplayFrame {
    float deltaTime = 0.0f;
    std::vector<ReplayEvent> events;
    bool operator==(const ReplayFrame&) const = default;
};

struct Replay {
    static constexpr int kVersion = 1;
    std::uint64_t seed = 0;
    bool autopilot = false; // the autopilot played: its presses are in the frames, its dialog taps are not
    engine::LocalDateTime start; // the device's clock as the game started
    std::vector<ReplayFrame> frames;
    bool complete = false; // the end line was there
};

// Reads a whole recording; on damage returns nothing and says which line and why in error.
std::optional<Replay> ParseReplay(std::string_view text, std::string& error);
std::optional<Replay> LoadReplay(const std::filesystem::path& file, std::string& error);

// What a frame's input showed before it was fed: the fingers already down.
struct InputBefore {
    std::vector<engine::Touch> touches;
};
InputBefore CaptureBefore(const engine::Input& input);

// The events that turn the input as it was before the frame was fed into what it shows now. Feeding them
// to the same input (FeedEvents) gives the same fingers, phases, keys and screen size.
std::vector<ReplayEvent> InputEvents(const InputBefore& before, const engine::Input& after);
// Whether two inputs show the same keys pressed.
bool SameKeysPressed(const engine::Input& a, const engine::Input& b);
// Feeds a frame's events; the clock events set clock.
void FeedEvents(const std::vector<ReplayEvent>& events, engine::Input& input, engine::LocalDateTime& clock);

// Writes a session as it runs, one frame at a time; each frame reaches the file before the next begins.
class ReplayWriter {
public:
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    // Creates the file and writes the header; nothing when it cannot be written (error says why).
    static std::unique_ptr<ReplayWriter> Create(const std::filesystem::path& file, std::uint64_t seed,
                                                bool autopilot, const engine::LocalDateTime& start,
                                                std::string& error);
    // One frame: its time step, and its input as InputEvents gives it plus the screen size and clock,
    // written only when they changed since the last frame.
    void WriteFrame(float deltaTime, const InputBefore& before, const engine::Input& after,
                    const engine::LocalDateTime& clock);
    // Writes the end line and closes the file.
    void Close();
    long frames() const { return frames_; }

    class Key {
        friend class ReplayWriter;
        Key() = default;
    };
    ReplayWriter(Key, std::FILE* file, std::filesystem::path path, const engine::LocalDateTime& start)
        : file_(file), path_(std::move(path)), clock_(start) {}

private:
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    long frames_ = 0;
    std::optional<glm::ivec2> size_;
    std::optional<engine::LocalDateTime> clock_;
};

// A whole recording as the file holds it (with its end line when it is complete).
std::string FormatReplay(const Replay& replay);
// One line of a frame or event, as the file holds it (without the line end).
std::string FormatFrameLine(float deltaTime);
std::string FormatEvent(const ReplayEvent& event);

} // namespace tolvane
