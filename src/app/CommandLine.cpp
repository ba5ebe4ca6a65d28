// Command-line parsing.
#include "app/CommandLine.h"

#include "app/ServerScriptCommands.h"
#include "platform/headless/ScriptRunner.h"

#include <charconv>

namespace app {

namespace {
// Fills Options in one pass from left to right, so a repeated option keeps its later value. The
// first bad word ends the pass with false and a message in error, while fields set before it keep
// their new values. Parsing only records what was asked: --help does not end it, so an unknown
// option after --help still fails. A number must use up its whole word, which makes "60x" an
// error.
template <class T> bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}
} // namespace

bool ParseCommandLine(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves the loop's own index, so the word taken as a value is not read again as an option.
        // Options with a message of their own overwrite the one set here.
        auto next = [&](std::string& value) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            value = argv[++i];
            return true;
        };
        std::string v, w;
        if (arg == "--headless")
            out.headless = true;
        else if (arg == "--help" || arg == "-h")
            out.help = true;
        else if (arg == "--version")
            out.version = true;
        else if (arg == "--profile") {
            if (!next(v)) return false;
            out.profile = v;
        } else if (arg == "--script") {
            if (!next(v)) return false;
            out.script = v;
            // A script implies a run without a window, so --headless need not be given as well.
            out.headless = true;
        } else if (arg == "--seed") {
            // The seed is unsigned and 32 bits wide, so "-1" and "4294967296" are both refused.
            if (!next(v) || !ParseNumber(v, out.seed))
                return error = "--seed takes a number", false;
        } else if (arg == "--fps") {
            if (!next(v) || !ParseNumber(v, out.fps) || out.fps <= 0)
                return error = "--fps takes a positive number", false;
        } else if (arg == "--bench-drive") {
            double s = 0;
            // Parsed into a local first, so a refused value never reaches the options.
            if (!next(v) || !ParseNumber(v, s) || s <= 0)
                return error = "--bench-drive takes seconds", false;
            out.benchDriveSeconds = s;
            out.headless = true;
        } else if (arg == "--bench-frames") {
            int n = 0;
            // Takes two words in order: `--bench-frames 300 2` gives 300 frames of scene 2. The
            // scene may be any integer here, as only the frame count has a range check.
            if (!next(v) || !ParseNumber(v, n) || n <= 0 || !next(w) ||
                !ParseNumber(w, out.benchScene))
                return error = "--bench-frames takes N SCENE", false;
            out.benchFrames = n;
        } else if (arg == "--bench-level") {
            int id = 0;
            // Zero is accepted because levels are counted from 0.
            if (!next(v) || !ParseNumber(v, id) || id < 0)
                return error = "--bench-level takes a level id", false;
            out.benchLevel = id;
        } else if (arg == "--add-gift-code") {
            // Both words are kept as text; neither the name nor the value is checked at this
            // point.
            if (!next(v) || !next(w)) return error = "--add-gift-code takes NAME VALUE", false;
            out.addGiftCode = {{v, w}};
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    return true;
}

std::string VersionLine() {
    return std::string("kestrion ") + KESTRION_VERSION + "\n";
}

std::string Usage() {
    return "kestrion: an off-road driving game.\n"
           "\n"
           "  kestrion                      play in a window (the headless demo without a "
           "display)\n"
           "  kestrion --headless           run the game without a window (the driving demo)\n"
           "    --profile DIR               profile folder (headless default: a new empty one)\n"
           "    --seed N                    random seed (default 1)\n"
           "    --fps N                     headless frames per second of game time (default 60)\n"
           "    --script FILE               run a script and exit 0 only when all expectations "
           "pass\n"
           "  kestrion --bench-drive SECONDS  the driving bot for that much game time: N x real "
           "time\n"
           "  kestrion --bench-frames N SCENE render N frames of a scene: mean and p99 frame "
           "time;\n"
           "                                a map scene (2, 3) times a level the bot drives\n"
           "    --bench-level ID            that level, counted from 0 (default: 0 or 18)\n"
           "  kestrion --add-gift-code NAME VALUE  add a gift code to the built-in server\n"
           "  kestrion --version            print the version\n"
           "  kestrion --help, -h           this text\n"
           "\n"
           "  KESTRION_ASSETS=DIR           read the game data from DIR instead of the installed\n"
           "                                folder beside the binary\n"
           "\n" +
           headless::ScriptRunner::Help(ServerScriptCommands(nullptr));
}

} // namespace app
