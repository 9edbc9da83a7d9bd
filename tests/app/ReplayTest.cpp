/*
 * Checks the text format of recorded sessions in both directions. One test drives a live input
 * through scripted frames, writes them with ReplayWriter, loads the file and feeds its events to a
 * second input, comparing what the two show frame by frame. Others hand ParseReplay written-out
 * text, either good, damaged in a known way or damaged at random, and look at the frames it yields
 * or the reason it gives for refusing. FormatReplay closes the circle: what was parsed is turned
 * back into text, which must match the file or parse to the same frames.
 */
#include "app/Replay.h"

#include "TempDir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <random>
#include <sstream>

using tolvane::ParseReplay;
using tolvane::Replay;

namespace {

constexpr std::string_view kGoodHeader =
    "tolvane-dash replay 1\nseed 42\nplayer person\nclock 2026 12 23 9 30 0\n";

// What the game can read of an input, in one comparable text.
std::string Observed(const engine::Input& input) {
    std::ostringstream out;
    // Nine significant digits tell any two different floats apart; the stream's default of six
    // could make two slightly different positions look equal.
    out << std::setprecision(9);
    for (const engine::Touch& t : input.touches())
        out << "finger " << t.fingerId << " at " << t.position.x << "," << t.position.y << " phase "
            << static_cast<int>(t.phase) << "; ";
    // Keys come out in the order of this list, each at most once, so neither the order of presses
    // within a frame nor a repeated press shows in the text. A key missing from the list would not
    // be compared at all.
    for (const engine::Key key : {engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down,
                                  engine::Key::Back, engine::Key::Space, engine::Key::Enter})
        if (input.KeyPressed(key)) out << "key " << static_cast<int>(key) << "; ";
    out << "screen " << input.screenSize().x << "x" << input.screenSize().y;
    return out.str();
}

// Binary mode keeps the line ends as they are on disk, which the byte-for-byte comparison with
// FormatReplay needs.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// A session written frame by frame reads back as the same frames, and feeding them to a fresh input shows
// the game exactly what the live input showed: fingers with their ids, positions and phases (a tap that
// came and went inside one frame included), keys, screen size changes and the device's clock.
TEST(ReplayTest, WhatWasRecordedPlaysBackAsTheGameSawIt) {
    using engine::Key;
    using Script = std::function<void(engine::Input&)>;
    // One script per frame. The index ties each script to its entry in steps and to the clock
    // change at frame 4, so inserting a frame means adjusting all three.
    const std::vector<Script> frames = {
        [](engine::Input&) {},
        [](engine::Input& in) {
            in.PointerDown(3, {10.25f, 20.5f});
            in.PressKey(Key::Left);
            in.PressKey(Key::Left);
        },
        [](engine::Input& in) {
            in.PointerMove(3, {30.1f, 40.7f});
            in.PointerDown(7, {100, 200}); // a second finger
            in.PressKey(Key::Space);
            in.PressKey(Key::Up);
        },
        [](engine::Input& in) {
            in.PointerUp(3, {31, 41});
            in.SetScreenSize({1080, 1920});
        },
        [](engine::Input& in) {
            in.PointerDown(9, {5, 6}); // down and up before the frame reads it
            in.PointerMove(9, {7, 8});
            in.PointerUp(9, {9, 10});
            in.PointerDown(7, {101, 201}); // down again on a finger still resting
            in.PressKey(Key::Back);
        },
        [](engine::Input& in) {
            in.PointerMove(42, {1, 1});
        }, // a finger that is not down moves nothing
    };
    // One step per script. A zero step must survive as well, and 1/3 has no exact decimal form, so
    // the file has to carry enough digits to give back the same float.
    const std::vector<float> steps = {1.0f / 60.0f, 0.0333333f, 1.0f / 3.0f, 0.0f, 0.0171234567f, 0.02f};
    engine::LocalDateTime clock{2026, 12, 23, 23, 59, 59};

    testing_support::TempDir dir;
    std::vector<std::string> live;
    {
        std::string error;
        // The seed is the largest a 64-bit unsigned number can hold; one more is among the refused
        // headers further down.
        auto writer =
            tolvane::ReplayWriter::Create(dir / "session.rec", 18446744073709551615ull, true, clock, error);
        ASSERT_TRUE(writer) << error;
        engine::Input input;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            input.BeginFrame();
            // Taken after BeginFrame and before the script runs, so that WriteFrame gets the state
            // from before this frame's events next to the input that has them.
            const auto before = tolvane::CaptureBefore(input);
            frames[i](input);
            // One second past 23:59:59, so the day changes along with the time.
            if (i == 4) clock = {2026, 12, 24, 0, 0, 0};
            writer->WriteFrame(steps[i], before, input, clock);
            // Noted before the next BeginFrame, while the input still shows this frame.
            live.push_back(Observed(input));
        }
    } // closing writes the end line

    std::string error;
    const auto replay = tolvane::LoadReplay(dir / "session.rec", error);
    ASSERT_TRUE(replay) << error << "\n" << ReadAll(dir / "session.rec");
    EXPECT_EQ(replay->seed, 18446744073709551615ull);
    EXPECT_TRUE(replay->autopilot);
    EXPECT_TRUE(replay->complete);
    // The start is the time given to Create. The local clock has moved on to the 24th by now, so
    // the expected value is spelled out.
    EXPECT_EQ(replay->start, (engine::LocalDateTime{2026, 12, 23, 23, 59, 59}));
    ASSERT_EQ(replay->frames.size(), frames.size());

    engine::Input played;
    // Kept across the loop: the change fed at frame 4 must still hold at frame 5.
    engine::LocalDateTime playedClock = replay->start;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(replay->frames[i].deltaTime, steps[i]) << "frame times read back bit for bit";
        // The same order as in the live loop: begin the frame, then let its events in.
        played.BeginFrame();
        tolvane::FeedEvents(replay->frames[i].events, played, playedClock);
        EXPECT_EQ(Observed(played), live[i]);
        EXPECT_EQ(playedClock, i >= 4 ? (engine::LocalDateTime{2026, 12, 24, 0, 0, 0}) : replay->start);
    }
    // The text of the file is what FormatReplay makes of what was read from it.
    EXPECT_EQ(tolvane::FormatReplay(*replay), ReadAll(dir / "session.rec"));
}

TEST(ReplayTest, ASessionThatStoppedWithoutItsEndLineStillPlays) {
    std::string error;
    // Input lines belong to the frame line above them, so "key up" is the single event of frame 0
    // and frame 1 has none. Each line here is whole; a last line without its line end is refused
    // as cut short instead.
    const auto replay = ParseReplay(std::string(kGoodHeader) + "frame 0.5\nkey up\nframe 0.25\n", error);
    ASSERT_TRUE(replay) << error;
    EXPECT_FALSE(replay->complete);
    ASSERT_EQ(replay->frames.size(), 2u);
    EXPECT_EQ(replay->frames[0].events.size(), 1u);
    EXPECT_FALSE(replay->autopilot);
}

TEST(ReplayTest, DamagedRecordingsAreRefusedWithTheLineAndTheReason) {
    const std::string h(kGoodHeader);
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {"", "line 0: empty file"},
        {"tolvane-dash replay 2\nseed 1\n", "line 1: unknown version 2 (this program plays version 1)"},
        {"tolvane-dash replay 0001x\n", "line 1: bad version"},
        {"tolvane-dash replay 99999999999999999999\n", "line 1: bad version"},
        {"some other file\n", "line 1: not a Tolvane Dash recording"},
        {"tolvane-dash replay 1", "line 1: cut short"},
        {"tolvane-dash replay 1\nseed 1\n", "the header is cut short"},
        {"tolvane-dash replay 1\nseed -1\nplayer person\n", "line 2: bad seed line"},
        {"tolvane-dash replay 1\nseed 18446744073709551616\n", "line 2: bad seed line"},
        {"tolvane-dash replay 1\nseed 1\nplayer robot\n", "line 3: bad player line"},
        {"tolvane-dash replay 1\nseed 1\nplayer person\nclock 2026 2 30 25 0 0\n",
         "line 4: bad date and time"},
        {h + "frame 0.016\nkey up\nframe 0.01", "line 7: cut short (no line end)"},
        {h + "frame 0.016\ndown 0 12\n", "line 6: \"down\" needs 3 values, not 2"},
        {h + "frame 0.016\ndown 0 12 \n", "line 6: bad finger position"},
        {h + "frame 0.016\ndown 99999999999 1 2\n", "line 6: bad finger id"},
        {h + "frame 0.016\nmove 0 1e39 2\n", "line 6: bad finger position"},
        {h + "frame 0.016\nup 0 nan 2\n", "line 6: bad finger position"},
        {h + "frame 1e999\n", "line 5: bad frame time"},
        {h + "frame -0.5\n", "line 5: bad frame time"},
        {h + "frame inf\n", "line 5: bad frame time"},
        {h + "frame 0.016 0.016\n", "line 5: bad frame time"},
        {h + "frame 0.016\r\n", "line 5: bad frame time"},
        {h + "frame 0.016\nsize 0 800\n", "line 6: bad screen size"},
        {h + "frame 0.016\nsize 480 999999999999\n", "line 6: bad screen size"},
        {h + "frame 0.016\nkey jump\n", "line 6: unknown key \"jump\""},
        {h + "frame 0.016\nwarp 9\n", "line 6: unknown line \"warp\""},
        {h + "frame 0.016\n\n", "line 6: unknown line \"\""},
        {h + "key left\n", "line 5: input before the first frame"},
        // A count in the file is checked against what the file holds, never trusted to size anything.
        {h + "frame 0.016\nend 18446744073709551615\n",
         "line 6: the end line counts 18446744073709551615 frames"},
        {h + "frame 0.016\nend 1\nframe 0.016\n", "line 7: something follows the end line"},
    };
    for (const auto& c : cases) {
        // A new string for each case, so a message left by an earlier one cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(ParseReplay(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << "for:\n" << c.text << "\nsaid: " << error;
    }
}

TEST(ReplayTest, AFileThatCannotBeReadIsNamed) {
    testing_support::TempDir dir;
    std::string error;
    EXPECT_FALSE(tolvane::LoadReplay(dir / "missing.rec", error));
    EXPECT_NE(error.find("cannot read " + (dir / "missing.rec").string()), std::string::npos) << error;
    // The folder "no-folder" does not exist, and Create is expected to fail instead of making it.
    // Reusing error is fine because the two expected messages differ.
    EXPECT_FALSE(tolvane::ReplayWriter::Create(dir / "no-folder" / "x.rec", 1, false, {}, error));
    EXPECT_NE(error.find("cannot write the recording to"), std::string::npos) << error;
}

// Random damage to a good recording, and plain random bytes: the reader either refuses with a reason or
// reads something that writes back as text it reads the same way again.
TEST(ReplayTest, RandomDamageIsRefusedOrReadsConsistently) {
    // Holds every kind of line except "up" and "down" for other fingers, with an end count that
    // matches its three frame lines.
    const std::string good = std::string(kGoodHeader) +
                             "frame 0.016666668\nsize 480 800\ndown 0 240.5 400\nkey left\n"
                             "frame 0.016666668\nmove 0 250 410\nclock 2026 12 23 9 30 1\n"
                             "frame 0.02\nup 0 251 411\nkey space\nend 3\n";
    // The fixed seed and plain remainders, rather than a library distribution, give the same edits
    // on every run, so a failure can be repeated.
    std::mt19937 random(12345);
    // Returns whether the text was accepted. A refusal must name a line; an accepted text is
    // formatted, parsed again and compared by its values, not by its spelling.
    auto check = [](const std::string& text) {
        std::string error;
        const auto replay = ParseReplay(text, error);
        if (!replay) {
            EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
            return false;
        }
        std::string again;
        const auto reread = ParseReplay(tolvane::FormatReplay(*replay), again);
        EXPECT_TRUE(reread) << again;
        if (reread) {
            EXPECT_EQ(reread->frames, replay->frames);
            EXPECT_EQ(reread->seed, replay->seed);
            EXPECT_EQ(reread->complete, replay->complete);
        }
        return true;
    };
    // The undamaged text has to pass first, or the refusals below would say nothing about the
    // damage.
    ASSERT_TRUE(check(good));
    int accepted = 0;
    // Characters that numbers and line breaks are made of, so edits often land close to valid
    // text: "e" can form an exponent, and the letters at the end can spell "nan" or "inf".
    const std::string alphabet = "0123456789 .-e\nxnaif";
    for (int i = 0; i < 3000; ++i) {
        std::string text = good;
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            // The remainder needs a text that is not empty, which the check after each edit
            // ensures.
            const std::size_t at = random() % text.size();
            switch (random() % 4) {
            case 0:
                text[at] = alphabet[random() % alphabet.size()];
                break;
            case 1:
                text.erase(at, 1 + random() % 8);
                break;
            case 2:
                text.insert(at, 1, alphabet[random() % alphabet.size()]);
                break;
            case 3:
                // Cuts the text off as an interrupted write might; at 0 nothing is left.
                text.resize(at);
                break;
            }
            // Without this, a further edit would take a remainder by zero.
            if (text.empty()) text.push_back('\n');
        }
        accepted += check(text) ? 1 : 0;
        // From 0 to 63 bytes, so the empty text is tried here too.
        std::string noise(random() % 64, '\0');
        for (char& c : noise)
            c = static_cast<char>(random() % 256);
        // The result is dropped because accepted counts only the edited copies; the expectations
        // inside check still apply.
        check(noise);
    }
    // Damage that keeps a file readable happens (a digit for a digit), and most damage does not.
    EXPECT_GT(accepted, 0);
    // Together the two bounds ask for at least one accepted and one refused copy, so both branches
    // of check have run on damaged text.
    EXPECT_LT(accepted, 3000);
}
