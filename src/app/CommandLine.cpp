/*
 * Parse walks the arguments from left to right and fills a fresh CommandLine, with options that
 * need a value taking the argument after them. Numbers pass through the strict helpers at the top,
 * and the first mistake ends the parse with a message in `error` and no result. Combinations of
 * options are judged only after the walk, so their order on the line does not matter. Apart from
 * asking whether the --config path is a folder, parsing touches no files; acting on the options is
 * left to the caller.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tolvane {

namespace {

// The whole text has to be the number: "12x" fails because reading stops at the x, and empty text,
// a leading space or plus sign, or a value too large for T fails as well. An unsigned T also
// refuses "-1". from_chars ignores the locale, so the decimal point is a dot everywhere.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A limit in seconds: a plain finite number, never below zero. "nan" and "inf" are refused, as a run
// limited by them would never stop.
bool ParseSeconds(const std::string& text, double& out) {
    // from_chars reads "nan" and "inf" as valid doubles, so isfinite has to turn them away. Zero
    // passes; a caller that cannot use zero must check for it itself.
    return ParseNumber(text, out) && std::isfinite(out) && out >= 0;
}

} // namespace

// The size limits are typed into this text, while Parse takes them from kSmallestWindow and
// kLargestWindow, so a change to those constants has to be repeated here.
std::string CommandLine::Usage() {
    return "Usage: tolvane-dash [options]\n"
           "\n"
           "Tolvane Dash, a three-lane endless runner.\n"
           "\n"
           "Options:\n"
           "  --help               show this text and exit\n"
           "  --headless           run without a window, sound or GPU (tests, bots, benchmarks)\n"
           "  --bot                the autopilot plays run after run, declining the continue, and prints\n"
           "                       one line per run (distance, score, coins, what ended it)\n"
           "  --data-dir DIR       where saved progress, the device id and the log live\n"
           "                       (default: $XDG_DATA_HOME/tolvane-dash, or ~/.local/share/tolvane-dash)\n"
           "  --config FILE        read settings (score.server, asset.host, ...) from FILE\n"
           "                       (default: DIR/tolvane-dash.conf when it exists)\n"
           "  --lang CODE          use this system language instead of the environment's (ko, pt_BR, zh_TW, "
           "...)\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds (headless: game time, 60 frames to the second\n"
           "                       however fast they run; window: real time, game time with --fixed-step\n"
           "                       or --replay)\n"
           "  --seed N             seed of the game's one random source\n"
           "  --score-server URL   base URL of the score server (also TOLVANE_SCORE_SERVER)\n"
           "  --asset-host URL     base URL of the asset host (also TOLVANE_ASSET_HOST)\n"
           "  --size WxH           window size in pixels, each 64 to 16384 (default 480x800)\n"
           "  --fixed-step         the window steps game time by exactly 1/60 s a frame, as headless does,\n"
           "                       so a seeded windowed run plays the same every time\n"
           "  --debug-overlay      show the debug log, with the frame rate, in the top left corner\n"
           "                       (also debug.overlay = 1 in the config file, TOLVANE_DEBUG_OVERLAY=1)\n"
           "  --screenshot FILE    save the last frame drawn as a PNG picture when the game stops (window)\n"
           "  --screenshot-every S DIR\n"
           "                       save a PNG picture every S seconds of game time into DIR, named by\n"
           "                       frame number (window)\n"
           "  --record FILE        write the seed, every frame's time step and all the input to FILE\n"
           "  --replay FILE        play a recorded session back, headless or in a window: the same seed,\n"
           "                       frame times and input (not with --bot or --seed: they are in FILE)\n";
}

// `args` must not contain the program's name, since the first element is already read as an
// option. When an option is repeated the last value wins: --frames 10 --frames 20 stops after 20.
// `error` is written only on failure.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like, so --lang --bot makes "--bot" the
        // language. Advancing i keeps the loop from reading the value as an option of its own.
        // `arg` stays bound to the option, so the message names it even when a second value is
        // missing.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        // Help does not end the parse: a mistake elsewhere on the line is still reported instead
        // of the help text.
        if (arg == "--help" || arg == "-h") {
            result.help = true;
        } else if (arg == "--headless") {
            result.headless = true;
        } else if (arg == "--bot") {
            result.bot = true;
        } else if (arg == "--data-dir") {
            if (!value(text)) return std::nullopt;
            result.dataDir = text;
        } else if (arg == "--config") {
            if (!value(text)) return std::nullopt;
            // The error_code overload keeps is_directory from throwing. A path that does not exist
            // is accepted here, and only a folder is refused.
            std::error_code ignored;
            if (std::filesystem::is_directory(text, ignored)) {
                error = "--config needs a file; \"" + text + "\" is a folder";
                return std::nullopt;
            }
            result.configFile = text;
        } else if (arg == "--lang") {
            if (!value(text)) return std::nullopt;
            result.language = text;
        } else if (arg == "--frames") {
            long frames = 0;
            if (!value(text)) return std::nullopt;
            // Zero is allowed and means that the game is prepared but no frame runs.
            if (!ParseNumber(text, frames) || frames < 0) {
                error = "--frames needs a whole number of frames of zero or more, not \"" + text + "\"";
                return std::nullopt;
            }
            result.frames = frames;
        } else if (arg == "--seconds") {
            double seconds = 0;
            if (!value(text)) return std::nullopt;
            if (!ParseSeconds(text, seconds)) {
                error = "--seconds needs a number of seconds of zero or more, not \"" + text + "\"";
                return std::nullopt;
            }
            result.seconds = seconds;
        } else if (arg == "--seed") {
            // The full unsigned 64-bit range is accepted, so a seed printed in the log can always
            // be passed back.
            std::uint64_t seed = 0;
            if (!value(text)) return std::nullopt;
            if (!ParseNumber(text, seed)) {
                error = "--seed needs a whole number, not \"" + text + "\"";
                return std::nullopt;
            }
            result.seed = seed;
        } else if (arg == "--score-server") {
            if (!value(text)) return std::nullopt;
            result.scoreServer = text;
        } else if (arg == "--asset-host") {
            if (!value(text)) return std::nullopt;
            result.assetHost = text;
        } else if (arg == "--screenshot") {
            if (!value(text)) return std::nullopt;
            result.screenshot = text;
        } else if (arg == "--screenshot-every") {
            double every = 0;
            if (!value(text)) return std::nullopt;
            // Zero is refused here although ParseSeconds lets it through, because the screenshot
            // series divides the game time by this period.
            if (!ParseSeconds(text, every) || every <= 0) {
                error = "--screenshot-every needs a number of seconds above zero, not \"" + text + "\"";
                return std::nullopt;
            }
            // This second call takes DIR, the argument after S. Both fields are set only once both
            // values are in hand, so a period never comes without a folder.
            if (!value(text)) return std::nullopt;
            result.screenshotEvery = every;
            result.screenshotDir = text;
        } else if (arg == "--fixed-step") {
            result.fixedStep = true;
        } else if (arg == "--debug-overlay") {
            result.debugOverlay = true;
        } else if (arg == "--record") {
            if (!value(text)) return std::nullopt;
            result.recordFile = text;
        } else if (arg == "--replay") {
            if (!value(text)) return std::nullopt;
            result.replayFile = text;
        } else if (arg == "--size") {
            if (!value(text)) return std::nullopt;
            // The text is split at the first x: "800x600" gives 800 and 600, while "800x600x2"
            // leaves "600x2" for the height, which ParseNumber refuses.
            const auto x = text.find('x');
            int w = 0;
            int h = 0;
            // The test for a missing x must come first, because the substr calls below rely on a
            // real position. With "800x" the second substr is empty, which is valid, and the empty
            // text then fails as a number. Both limits are themselves allowed.
            if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) ||
                !ParseNumber(text.substr(x + 1), h) || w < kSmallestWindow || h < kSmallestWindow ||
                w > kLargestWindow || h > kLargestWindow) {
                error = "--size needs WIDTHxHEIGHT in pixels, each from " + std::to_string(kSmallestWindow) +
                        " to " + std::to_string(kLargestWindow) + ", not \"" + text + "\"";
                return std::nullopt;
            }
            result.windowWidth = w;
            result.windowHeight = h;
        } else {
            // Names are compared whole, so a stray word and the form --frames=10 both end here.
            error = "unknown option \"" + arg + "\"";
            return std::nullopt;
        }
    }
    // Combinations that cannot do what they say.
    if (result.replayFile && result.bot) {
        error = "--replay plays the recorded presses; it cannot be combined with --bot";
        return std::nullopt;
    }
    // Refused even if the two seeds happen to be equal, as the recording has not been opened yet.
    if (result.replayFile && result.seed) {
        error = "--replay uses the seed in the recording; it cannot be combined with --seed";
        return std::nullopt;
    }
    // With different files the two options work together: the session being played is recorded
    // anew.
    if (result.replayFile && result.recordFile && *result.replayFile == *result.recordFile) {
        error = "--record would overwrite the recording --replay plays";
        return std::nullopt;
    }
    // When both picture options are given, the message names --screenshot.
    if (result.headless && (result.screenshot || result.screenshotEvery)) {
        error = std::string(result.screenshot ? "--screenshot" : "--screenshot-every") +
                " needs a window: headless nothing is drawn";
        return std::nullopt;
    }
    return result;
}

} // namespace tolvane
