/*
 * Turns a game session into lines of text and back. While the game runs, ReplayWriter compares
 * each frame's input with the fingers noted before it, and appends the resulting events to the
 * file. For playback, LoadReplay reads the file into memory and ParseReplay checks it line by
 * line, stopping at the first bad one; FeedEvents then applies a frame's events to an input.
 * ParseEvent and FormatEvent are the two halves of the same line format, so a change to one needs
 * the same change in the other.
 */
#include "app/Replay.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <system_error>
#include <utility>

namespace tolvane {

namespace {

constexpr std::string_view kHeader = "tolvane-dash replay ";

// Bounds of what a real session can hold; anything beyond is damage, not a session.
constexpr float kLongestFrame = 60.0f; // a frame time, in seconds
constexpr float kFarthestPosition = 1.0e6f;
// The largest width or height a size line may give; the smallest is 1.
constexpr int kLargestScreen = 65536;
// Tens of hours of play; a stream that never ends (a device file) is not read for ever.
constexpr std::size_t kLargestFile = std::size_t{256} << 20;

// Reading, writing and comparing keys all go through this table. A key absent from it is not
// recorded and does not count in SameKeysPressed, and the table's order is the order of key lines
// within a frame.
constexpr std::array<std::pair<engine::Key, std::string_view>, 7> kKeyNames{{
    {engine::Key::Left, "left"},
    {engine::Key::Right, "right"},
    {engine::Key::Up, "up"},
    {engine::Key::Down, "down"},
    {engine::Key::Back, "back"},
    {engine::Key::Space, "space"},
    {engine::Key::Enter, "enter"},
}};

std::string_view KeyName(engine::Key key) {
    for (const auto& [k, name] : kKeyNames)
        if (k == key) return name;
    // A key outside the table has no name that ParseEvent would take back: a line "key ?" is
    // refused as an unknown key.
    return "?";
}

// Joins the parts of a message (plain appends: GCC 12 warns falsely on some string sums at -O3).
std::string Say(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

// Splits at every single space and keeps empty fields, so a doubled or trailing space shows up as
// a wrong count or a bad value. An empty line gives one empty field, which is why callers may read
// the first field without a check. The fields point into the line's text and must not outlive it.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = line.find(' ', start);
        // When no space is left, the length is npos and substr takes the rest. For "key left" the
        // first space is at 3, giving "key", then start becomes 4 and the rest is "left".
        fields.push_back(line.substr(start, space == std::string_view::npos ? space : space - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    return fields;
}

// Succeeds when the whole text is one number that fits T. For "12x" from_chars stops at the x, so
// ptr is not end and the result is false, though out already holds 12. from_chars ignores the
// locale, so a decimal point reads the same on every machine.
template <class T> bool Number(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool Int(std::string_view text, int low, int high, int& out) {
    return Number(text, out) && out >= low && out <= high;
}

bool Float(std::string_view text, float low, float high, float& out) {
    // from_chars also reads "inf" and "nan", which are no usable time or position.
    return Number(text, out) && std::isfinite(out) && out >= low && out <= high;
}

// Without a precision, to_chars writes the shortest digits that read back to the same float. The
// 64 characters are ample for the int and float values passed here, so the result's error code is
// not looked at.
template <class T> void Append(std::string& line, T value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    line.append(buffer.data(), result.ptr);
}

// Reads one event line (already split); returns what is wrong with it, or nothing when it is good.
std::optional<std::string> ParseEvent(const std::vector<std::string_view>& f, ReplayEvent& event) {
    const std::string_view kind = f[0];
    // Checks the number of fields before any is read by index. wanted includes the kind itself, so
    // "down" asks for 4 and the message speaks of 3 values.
    auto count = [&](std::size_t wanted) -> std::optional<std::string> {
        if (f.size() == wanted) return std::nullopt;
        return Say({"\"", kind, "\" needs ", std::to_string(wanted - 1), " values, not ",
                    std::to_string(f.size() - 1)});
    };
    if (kind == "down" || kind == "move" || kind == "up") {
        if (auto wrong = count(4)) return wrong;
        event.type = kind == "down"   ? ReplayEvent::Type::Down
                     : kind == "move" ? ReplayEvent::Type::Move
                                      : ReplayEvent::Type::Up;
        // Any int is a good id, negative ones included.
        if (!Number(f[1], event.fingerId)) return Say({"bad finger id \"", f[1], "\""});
        if (!Float(f[2], -kFarthestPosition, kFarthestPosition, event.position.x) ||
            !Float(f[3], -kFarthestPosition, kFarthestPosition, event.position.y))
            return "bad finger position";
        return std::nullopt;
    }
    if (kind == "key") {
        if (auto wrong = count(2)) return wrong;
        event.type = ReplayEvent::Type::Key;
        const auto* found = std::find_if(kKeyNames.begin(), kKeyNames.end(),
                                         [&](const auto& entry) { return entry.second == f[1]; });
        if (found == kKeyNames.end()) return Say({"unknown key \"", f[1], "\""});
        event.key = found->first;
        return std::nullopt;
    }
    if (kind == "size") {
        if (auto wrong = count(3)) return wrong;
        event.type = ReplayEvent::Type::Size;
        if (!Int(f[1], 1, kLargestScreen, event.size.x) || !Int(f[2], 1, kLargestScreen, event.size.y))
            return "bad screen size";
        return std::nullopt;
    }
    if (kind == "clock") {
        if (auto wrong = count(7)) return wrong;
        event.type = ReplayEvent::Type::Clock;
        engine::LocalDateTime& c = event.clock;
        // Each part is checked alone, so day 31 passes in every month. Second 60 leaves room for a
        // leap second.
        if (!Int(f[1], 1, 9999, c.year) || !Int(f[2], 1, 12, c.month) || !Int(f[3], 1, 31, c.day) ||
            !Int(f[4], 0, 23, c.hour) || !Int(f[5], 0, 59, c.minute) || !Int(f[6], 0, 60, c.second))
            return "bad date and time";
        return std::nullopt;
    }
    return Say({"unknown line \"", kind, "\""});
}

} // namespace

std::optional<Replay> ParseReplay(std::string_view text, std::string& error) {
    Replay replay;
    // What the next line has to be. The header lines come in this fixed order, each moving expect
    // one step on; Frames then lasts until the end line, after which any further line is an error.
    enum class Expect { Header, Seed, Player, Clock, Frames, Nothing } expect = Expect::Header;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    while (start < text.size()) {
        ++lineNumber;
        const std::size_t end = text.find('\n', start);
        // A last line without its line end is refused, since a cut number can still look whole:
        // "frame 0.01" may be the start of "frame 0.016666668". A file that stops after a full
        // line is accepted, with complete left false.
        if (end == std::string_view::npos) return fail("cut short (no line end)");
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (expect == Expect::Nothing) return fail("something follows the end line");
        if (expect == Expect::Header) {
            // On a line shorter than the header, substr gives what there is and the comparison
            // fails. Past this check the line is at least that long, so taking the version from
            // behind it cannot throw.
            if (line.substr(0, kHeader.size()) != kHeader) return fail("not a Tolvane Dash recording");
            int version = 0;
            if (!Number(line.substr(kHeader.size()), version)) return fail("bad version");
            if (version != Replay::kVersion)
                return fail("unknown version " + std::to_string(version) + " (this program plays version " +
                            std::to_string(Replay::kVersion) + ")");
            expect = Expect::Seed;
            continue;
        }
        const std::vector<std::string_view> f = Fields(line);
        if (expect == Expect::Seed) {
            if (f.size() != 2 || f[0] != "seed" || !Number(f[1], replay.seed)) return fail("bad seed line");
            expect = Expect::Player;
            continue;
        }
        if (expect == Expect::Player) {
            if (f.size() != 2 || f[0] != "player" || (f[1] != "autopilot" && f[1] != "person"))
                return fail("bad player line");
            replay.autopilot = f[1] == "autopilot";
            expect = Expect::Clock;
            continue;
        }
        if (expect == Expect::Clock) {
            ReplayEvent clock;
            // ParseEvent would accept any good event here, such as "size 480 800", and the start
            // time would stay unset, so the kind is checked first.
            if (f[0] != "clock") return fail("bad start clock line");
            if (auto wrong = ParseEvent(f, clock)) return fail(*wrong);
            replay.start = clock.clock;
            expect = Expect::Frames;
            continue;
        }
        if (f[0] == "frame") {
            ReplayFrame frame;
            if (f.size() != 2 || !Float(f[1], 0.0f, kLongestFrame, frame.deltaTime))
                return fail("bad frame time");
            replay.frames.push_back(std::move(frame));
            continue;
        }
        if (f[0] == "end") {
            std::size_t frames = 0;
            if (f.size() != 2 || !Number(f[1], frames)) return fail("bad end line");
            // The count shows up frame lines lost or added in the middle, which the line checks
            // alone would let through.
            if (frames != replay.frames.size())
                return fail(Say({"the end line counts ", f[1], " frames, the file holds ",
                                 std::to_string(replay.frames.size())}));
            replay.complete = true;
            expect = Expect::Nothing;
            continue;
        }
        ReplayEvent event;
        if (auto wrong = ParseEvent(f, event)) return fail(*wrong);
        // An event belongs to the latest frame line; without one, back() on the empty vector would
        // be undefined.
        if (replay.frames.empty()) return fail("input before the first frame");
        replay.frames.back().events.push_back(event);
    }
    if (expect == Expect::Header) return fail("empty file");
    // Stopping in the Frames state is fine, even with no frame at all: a whole header is enough
    // for a recording.
    if (expect != Expect::Frames && expect != Expect::Nothing) return fail("the header is cut short");
    return replay;
}

std::optional<Replay> LoadReplay(const std::filesystem::path& file, std::string& error) {
    std::error_code ignored;
    // On Linux fopen can open a folder for reading and only the read fails, so this check gives
    // the clearer message.
    if (std::filesystem::is_directory(file, ignored)) {
        error = file.string() + " is a folder, not a recording";
        return std::nullopt;
    }
    // Plain reads: a file that fails half way is an error to report, not an exception.
    std::FILE* in = std::fopen(file.c_str(), "rb");
    std::string text;
    bool failed = in == nullptr;
    if (in != nullptr) {
        std::array<char, 65536> buffer{};
        std::size_t got = 0;
        // The size is tested before each read, so text grows past the limit by one buffer at most,
        // enough for the check below to see it.
        while (text.size() <= kLargestFile && (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0)
            text.append(buffer.data(), got);
        failed = std::ferror(in) != 0;
        std::fclose(in);
        if (text.size() > kLargestFile) {
            error = file.string() + " is too large to be a recording";
            return std::nullopt;
        }
    }
    if (failed) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    auto replay = ParseReplay(text, error);
    if (!replay) error = file.string() + " " + error;
    return replay;
}

// Must run before the frame's events arrive. The result keeps its own list of touches, so feeding
// the input afterwards does not alter it.
InputBefore CaptureBefore(const engine::Input& input) {
    return InputBefore{input.touches()};
}

std::vector<ReplayEvent> InputEvents(const InputBefore& before, const engine::Input& after) {
    std::vector<ReplayEvent> events;
    auto add = [&](ReplayEvent::Type type, const engine::Touch& touch) {
        ReplayEvent event;
        event.type = type;
        event.fingerId = touch.fingerId;
        event.position = touch.position;
        events.push_back(event);
    };
    // New fingers are added at the end in the order they came down, so the events keep that order.
    for (const engine::Touch& touch : after.touches()) {
        // Whether the finger was there before this frame; it decides if an ended touch still needs
        // its down event.
        const bool wasDown =
            std::any_of(before.touches.begin(), before.touches.end(),
                        [&](const engine::Touch& t) { return t.fingerId == touch.fingerId; });
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            add(ReplayEvent::Type::Down, touch);
            break;
        case engine::TouchPhase::Moved:
            add(ReplayEvent::Type::Move, touch);
            break;
        case engine::TouchPhase::Ended:
            // A tap within one frame: the finger came down and went up before the game saw it.
            if (!wasDown) add(ReplayEvent::Type::Down, touch);
            add(ReplayEvent::Type::Up, touch);
            break;
        // A resting finger gives no event, so a held finger costs no lines.
        case engine::TouchPhase::Stationary:
            break;
        }
    }
    // Keys follow the fingers, in the table's order rather than the order they were pressed in.
    for (const auto& [key, name] : kKeyNames) {
        if (!after.KeyPressed(key)) continue;
        ReplayEvent event;
        event.type = ReplayEvent::Type::Key;
        event.key = key;
        events.push_back(event);
    }
    return events;
}

bool SameKeysPressed(const engine::Input& a, const engine::Input& b) {
    return std::all_of(kKeyNames.begin(), kKeyNames.end(), [&](const auto& entry) {
        return a.KeyPressed(entry.first) == b.KeyPressed(entry.first);
    });
}

// Applies the events in list order, which matters for a tap: its down has to come before its up.
// clock keeps the caller's value unless a clock event is among them, and the last such event wins.
void FeedEvents(const std::vector<ReplayEvent>& events, engine::Input& input, engine::LocalDateTime& clock) {
    for (const ReplayEvent& event : events) {
        switch (event.type) {
        case ReplayEvent::Type::Down:
            input.PointerDown(event.fingerId, event.position);
            break;
        case ReplayEvent::Type::Move:
            input.PointerMove(event.fingerId, event.position);
            break;
        case ReplayEvent::Type::Up:
            input.PointerUp(event.fingerId, event.position);
            break;
        case ReplayEvent::Type::Key:
            input.PressKey(event.key);
            break;
        case ReplayEvent::Type::Size:
            input.SetScreenSize(event.size);
            break;
        case ReplayEvent::Type::Clock:
            clock = event.clock;
            break;
        }
    }
}

std::string FormatFrameLine(float deltaTime) {
    std::string line = "frame ";
    Append(line, deltaTime);
    return line;
}

std::string FormatEvent(const ReplayEvent& event) {
    std::string line;
    switch (event.type) {
    case ReplayEvent::Type::Down:
    case ReplayEvent::Type::Move:
    case ReplayEvent::Type::Up:
        line = event.type == ReplayEvent::Type::Down   ? "down "
               : event.type == ReplayEvent::Type::Move ? "move "
                                                       : "up ";
        Append(line, event.fingerId);
        line += ' ';
        Append(line, event.position.x);
        line += ' ';
        Append(line, event.position.y);
        break;
    case ReplayEvent::Type::Key:
        line = "key ";
        line += KeyName(event.key);
        break;
    case ReplayEvent::Type::Size:
        line = "size ";
        Append(line, event.size.x);
        line += ' ';
        Append(line, event.size.y);
        break;
    case ReplayEvent::Type::Clock: {
        // No space after the word, because the loop puts one before each value; a second one would
        // make an empty field that ParseEvent counts.
        line = "clock";
        const engine::LocalDateTime& c = event.clock;
        for (const int value : {c.year, c.month, c.day, c.hour, c.minute, c.second}) {
            line += ' ';
            Append(line, value);
        }
        break;
    }
    }
    return line;
}

namespace {
// The lines must come in the order ParseReplay expects them. The start time goes through
// FormatEvent because it is read back with ParseEvent, like a clock line inside a frame.
std::string FormatHeader(std::uint64_t seed, bool autopilot, const engine::LocalDateTime& start) {
    ReplayEvent clock;
    clock.type = ReplayEvent::Type::Clock;
    clock.clock = start;
    return Say({kHeader, std::to_string(Replay::kVersion), "\nseed ", std::to_string(seed), "\nplayer ",
                autopilot ? "autopilot" : "person", "\n", FormatEvent(clock), "\n"});
}
} // namespace

std::string FormatReplay(const Replay& replay) {
    std::string text = FormatHeader(replay.seed, replay.autopilot, replay.start);
    for (const ReplayFrame& frame : replay.frames) {
        text += FormatFrameLine(frame.deltaTime) + '\n';
        for (const ReplayEvent& event : frame.events)
            text += FormatEvent(event) + '\n';
    }
    // An incomplete replay stays without an end line, so reading the text back leaves complete
    // false again.
    if (replay.complete) text += "end " + std::to_string(replay.frames.size()) + '\n';
    return text;
}

std::unique_ptr<ReplayWriter> ReplayWriter::Create(const std::filesystem::path& file, std::uint64_t seed,
                                                   bool autopilot, const engine::LocalDateTime& start,
                                                   std::string& error) {
    // Mode "wb" empties a file that already exists.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        error = "cannot write the recording to " + file.string();
        return nullptr;
    }
    // The writer now owns out and closes it. make_unique needs a public constructor; the Key
    // argument, which only ReplayWriter can make, keeps others from calling it. start becomes the
    // last written clock, so the first frame repeats the time only if it has changed.
    auto writer = std::make_unique<ReplayWriter>(Key{}, out, file, start);
    const std::string header = FormatHeader(seed, autopilot, start);
    std::fwrite(header.data(), 1, header.size(), out);
    std::fflush(out);
    return writer;
}

ReplayWriter::~ReplayWriter() {
    Close();
}

// Builds the frame's lines in one string: the frame line, then size, clock, fingers and keys. The
// frame line has to lead, as ParseReplay gives events to the frame above them, and on playback the
// screen size is set before the fingers arrive.
void ReplayWriter::WriteFrame(float deltaTime, const InputBefore& before, const engine::Input& after,
                              const engine::LocalDateTime& clock) {
    if (file_ == nullptr) return;
    std::string text = FormatFrameLine(deltaTime) + '\n';
    auto write = [&](const ReplayEvent& event) { text += FormatEvent(event) + '\n'; };
    // size_ is empty until the first frame, and an empty optional differs from any size, so that
    // frame always gets a size line.
    if (size_ != after.screenSize()) {
        size_ = after.screenSize();
        ReplayEvent event;
        event.type = ReplayEvent::Type::Size;
        event.size = *size_;
        write(event);
    }
    if (clock_ != clock) {
        clock_ = clock;
        ReplayEvent event;
        event.type = ReplayEvent::Type::Clock;
        event.clock = clock;
        write(event);
    }
    for (const ReplayEvent& event : InputEvents(before, after))
        write(event);
    // Each frame reaches the file at once: a session that crashes still leaves every frame before it.
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
        engine::Log::Error("the recording " + path_.string() +
                           " cannot be written any more; it stops at frame " + std::to_string(frames_));
        std::fclose(file_);
        // With file_ null, later WriteFrame and Close calls return at once, so the game goes on
        // and no end line is added. The failed frame is not counted in frames_.
        file_ = nullptr;
        return;
    }
    ++frames_;
}

void ReplayWriter::Close() {
    // A second call does nothing, so the destructor may follow an explicit Close.
    if (file_ == nullptr) return;
    // frames_ counts the frames written without an error, the number ParseReplay compares with the
    // frame lines it found.
    std::fprintf(file_, "end %ld\n", frames_);
    std::fclose(file_);
    file_ = nullptr;
}

} // namespace tolvane
