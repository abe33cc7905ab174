/*
 * Turns the argument list into a CommandLineOptions, or throws ArgumentException at the first
 * argument it cannot accept. Parse walks the list once from left to right, and options that take a
 * value consume the argument after them. Numbers go through PositiveSeconds, PositiveCount or
 * Seed, which accept a text only when the whole of it converts. Paths are stored as typed, with no
 * look at the disk, and acting on any option is left to the caller.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <limits>

#include "platform/engine/Exceptions.h"

namespace seekpix::app {
namespace {

using plat::engine::ArgumentException;

// Reads a finite number above zero, fractions included: "2.5" passes, while "5s" stops after one
// of its two characters and is refused.
double PositiveSeconds(const std::string& option, const std::string& text) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        // Text that is no number, or is out of range, joins the common check below: nothing counts
        // as read, so the user gets the same message as for trailing characters.
        used = 0;
    }
    // stod also accepts "inf" and "nan". The finite test is what stops nan, since comparing it
    // with zero is false.
    if (used != text.size() || !std::isfinite(value) || value <= 0)
        throw ArgumentException(option + " needs a positive number of seconds, not \"" + text + "\"");
    return value;
}

// Takes whole numbers only: for "2.5" stoll stops at the point, having used one of three
// characters, and the length check refuses it.
std::int64_t PositiveCount(const std::string& option, const std::string& text) {
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || value <= 0)
        throw ArgumentException(option + " needs a positive whole number, not \"" + text + "\"");
    return value;
}

// Unlike the counts above, zero is a valid seed here, so a result of 0 cannot signal failure; only
// the digit check and the used length can.
std::uint64_t Seed(const std::string& option, const std::string& text) {
    std::size_t used = 0;
    unsigned long long value = 0;
    // Digits only: stoull would take a sign or leading blanks, and "-1" would wrap to the largest value.
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    try {
        if (digits) value = std::stoull(text, &used);
    } catch (const std::exception&) {
        // Digits too large for 64 bits end up here, for example 18446744073709551616, and the
        // length check then refuses them.
        used = 0;
    }
    if (!digits || used != text.size())
        throw ArgumentException(option + " needs a whole number from 0 to 18446744073709551615, not \"" + text +
                                "\"");
    return value;
}

}  // namespace

CommandLineOptions CommandLine::Parse(const std::vector<std::string>& arguments) {
    // Options that are not given keep their defaults, so an empty optional tells the caller that
    // the user did not choose. When an option is repeated, the last value wins.
    CommandLineOptions o;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Fetches the argument after the current option and moves i onto it, so the loop does not
        // read the value as an option. Call it once per option: a second call would swallow
        // another argument. The name in a stays valid, as it refers to the element and not to i.
        auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                throw ArgumentException(a + " needs a value");
            return arguments[++i];
        };
        // Help does not end the parsing, so a bad argument after it still throws.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--editor") o.editor = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--check-events") o.checkEvents = true;
        else if (a == "--data-dir") o.dataDir = value();
        else if (a == "--content") o.contentDir = value();
        else if (a == "--seconds") o.seconds = PositiveSeconds(a, value());
        else if (a == "--frames") o.frames = PositiveCount(a, value());
        else if (a == "--script") o.scriptFile = value();
        else if (a == "--screenshot-dir") o.screenshotDir = value();
        else if (a == "--seed") o.seed = Seed(a, value());
        else if (a == "--levels-dir") o.levelsDir = value();
        else if (a == "--pictures-dir") o.picturesDir = value();
        else if (a == "--autoplay") {
            const auto n = PositiveCount(a, value());
            // PositiveCount allows 64-bit values, so the range is checked before narrowing to int:
            // with a 32-bit int, 3000000000 gets past the count check but is refused here.
            if (n > std::numeric_limits<int>::max()) throw ArgumentException("--autoplay: too many levels");
            o.autoplayLevels = static_cast<int>(n);
        } else {
            // Words without dashes land here too, as there are no positional arguments.
            throw ArgumentException("unknown option \"" + a + "\"");
        }
    }
    return o;
}

// The adjacent literals join into one string. Nothing ties it to Parse, so an option added or
// changed there has to be edited here as well, along with any default or range quoted in the text.
std::string CommandLine::HelpText() {
    return "usage: seekpix [options]\n"
           "Runs Seekpix in a window when a display is available, otherwise headless.\n"
           "\n"
           "  --headless            no window; the clock is virtual and moves one frame at a time\n"
           "  --data-dir DIR        saved data, logs and preferences (default: $XDG_DATA_HOME/Seekpix,\n"
           "                        or ~/.local/share/Seekpix)\n"
           "  --content DIR         the streaming-assets folder (default: the one this build produced)\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --frames N            stop after N frames\n"
           "  --script FILE         headless: run a script of waits, taps (also on named UI objects), drags,\n"
           "                        keys, typing, pause/resume, language, screenshots, quit (see README)\n"
           "  --screenshot-dir DIR  where script screenshots go (default: DATA-DIR/screenshots)\n"
           "  --autoplay N          headless: play N levels from the saved progress as a player would, one\n"
           "                        line per level; exit 1 with the reason when a level cannot be finished\n"
           "  --seed N              start every random choice from seed N (0 to 2^64-1), so that a run\n"
           "                        repeats exactly (without it each run differs); with --autoplay the\n"
           "                        player also misses, revives or retries, uses hints and goes home now\n"
           "                        and then, the same way for the same N\n"
           "  --editor              the level editor: place, drag and save a level's items on its picture\n"
           "  --levels-dir DIR      level placement files: the editor reads and writes them there (default:\n"
           "                        the source tree's content/levels, which the next build packs); the game\n"
           "                        plays a level's file from there before the packed one\n"
           "  --pictures-dir DIR    saved pictures go into DIR/Seekpix/ (default: the pictures folder\n"
           "                        user-dirs.dirs names, or ~/Pictures; headless: DATA-DIR/Pictures)\n"
           "  --offline             run as a device without a network connection\n"
           "  --check-events        tests: fail the run when an event was broadcast with argument types its\n"
           "                        listeners do not take (other than the one the game sends so on purpose)\n"
           "  --help                this text\n"
           "\n"
           "Exit status: 0 on a clean stop, 1 on a failure while running, 2 on a bad command line.\n";
}

// The answer is nullopt whatever was parsed, so no option is turned down here; the parameter's
// name is commented out because it is not read.
std::optional<std::string> CommandLine::FirstUnavailable(const CommandLineOptions& /*options*/) {
    return std::nullopt;
}

}  // namespace seekpix::app
