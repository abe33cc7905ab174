/*
 * Turns script text into a list of checked steps, so that mistakes in wording surface before a run
 * starts. Parsing goes line by line: the line is split into words, the first word picks a branch,
 * and that branch checks the word count and converts the arguments into one step. Each refusal
 * goes through one throwing helper that adds the line number, so a caller gets either the whole
 * script or an exception, not a partial list. Loading reads the file into memory and hands it to
 * the same parser.
 */
#include "platform/backend/headless/HeadlessScript.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/engine/Exceptions.h"

namespace plat::headless {
namespace {

using plat::engine::FormatException;

// Being noreturn, it lets callers use a checked value right after the check, as Parse does with
// the key and the split path.
[[noreturn]] void Bad(int line, const std::string& why) {
    throw FormatException("script line " + std::to_string(line) + ": " + why);
}

// The words of a line up to the first one that starts a comment.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        // Only a leading '#' counts: "a#b" stays one word, while "#b" and what follows it are
        // dropped.
        if (w.front() == '#') break;
        words.push_back(w);
    }
    return words;
}

// Whole limits print without decimals, others with two: 60 gives "60", 0.5 gives "0.50".
std::string FormatLimit(double value) {
    std::ostringstream out;
    out << std::fixed;
    out.precision(value == std::floor(value) ? 0 : 2);
    out << value;
    return out.str();
}

double Number(const std::string& text, int line) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        Bad(line, "\"" + text + "\" is not a number");
    }
    // stod stops quietly at the first character it cannot use: "12px" gives 12 with used at 2 of
    // 4, so it is refused here. It also accepts "inf" and "nan", hence the finite test; later
    // range checks rely on it, as NaN would pass them.
    if (used != text.size() || !std::isfinite(value)) Bad(line, "\"" + text + "\" is not a number");
    return value;
}

double Seconds(const std::string& text, double max, int line) {
    const double value = Number(text, line);
    if (value < 0 || value > max) Bad(line, "seconds must be from 0 to " + FormatLimit(max));
    return value;
}

int WholeNumber(const std::string& text, int max, const char* what, int line) {
    const double value = Number(text, line);
    // The text is read as a double, so "1e3" and "5.0" count as whole while "2.5" does not. The
    // range must be checked before the cast below, because converting a double that does not fit
    // an int is undefined.
    if (value < 0 || value != std::floor(value) || value > max)
        Bad(line, std::string(what) + " is a whole number from 0 to " + std::to_string(max));
    return static_cast<int>(value);
}

plat::engine::Vector2 Point(const std::string& x, const std::string& y, int line) {
    return {static_cast<float>(Number(x, line)), static_cast<float>(Number(y, line))};
}

// The name becomes a file in the screenshot folder: anything that could name another folder is refused.
bool PlainFileName(const std::string& name) {
    // Refusing a leading '.' rules out "." and ".."; the character test below rules out both kinds
    // of slash and drive colons.
    if (name.empty() || name.front() == '.' || name.size() > 200) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')) return false;
    return true;
}

// The text of "type": everything after the verb and the one blank that ends it, as it stands.
std::string TypedText(const std::string& raw) {
    // Parse calls this only when the first word is "type", so the first match is the verb itself,
    // even after leading blanks. With two blanks, "type  hi" yields " hi": one is skipped and the
    // other is typed.
    const std::size_t verb = raw.find("type");
    std::size_t start = verb + 4;
    if (start < raw.size()) ++start;
    return start < raw.size() ? raw.substr(start) : std::string();
}

}  // namespace

HeadlessScript HeadlessScript::Parse(std::string_view text) {
    HeadlessScript script;
    std::istringstream in{std::string(text)};
    std::string raw;
    // The count also advances over blank and comment lines, so messages match the line numbers an
    // editor shows.
    for (int line = 1; std::getline(in, raw); ++line) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();  // a script saved with CR LF line ends
        const auto words = Words(raw);
        if (words.empty()) continue;
        const std::string& verb = words[0];
        ScriptStep step;
        step.line = line;
        // The count includes the verb: "tap X Y" is 3.
        auto expect = [&](std::size_t count, const std::string& usage) {
            if (words.size() != count) Bad(line, "expected \"" + usage + "\"");
        };
        auto expectBetween = [&](std::size_t least, std::size_t most, const std::string& usage) {
            if (words.size() < least || words.size() > most) Bad(line, "expected \"" + usage + "\"");
        };
        auto pathOf = [&](const std::string& written) {
            auto path = plat::engine::NamedTargets::SplitPath(written);
            if (!path) Bad(line, "\"" + written + "\" is not a path of names (names separated by '/')");
            step.path = std::move(*path);
            step.pathText = written;
        };
        if (verb == "wait") {
            if (words.size() == 3 && words[2] == "frames") {
                step.kind = ScriptStepKind::WaitFrames;
                step.frames = WholeNumber(words[1], MaxWaitFrames, "a frame count", line);
            } else {
                // Any other wording lands here, so "wait 5 foo" fails on its three words. The
                // inner quotes pair with those expect adds, making two quoted forms in the
                // message.
                expect(2, "wait SECONDS\" or \"wait N frames");
                step.kind = ScriptStepKind::WaitSeconds;
                step.seconds = Seconds(words[1], MaxWaitSeconds, line);
            }
        } else if (verb == "down" || verb == "up" || verb == "move" || verb == "tap") {
            expect(3, verb + " X Y");
            step.kind = verb == "down" ? ScriptStepKind::Down
                      : verb == "up"   ? ScriptStepKind::Up
                      : verb == "move" ? ScriptStepKind::Move
                                       : ScriptStepKind::Tap;
            step.position = Point(words[1], words[2], line);
        } else if (verb == "drag") {
            expectBetween(5, 6, "drag X1 Y1 X2 Y2 [SECONDS]");
            step.kind = ScriptStepKind::Drag;
            step.position = Point(words[1], words[2], line);
            step.end = Point(words[3], words[4], line);
            step.seconds = words.size() == 6 ? Seconds(words[5], MaxDragSeconds, line) : DefaultDragSeconds;
        } else if (verb == "tap-ui") {
            expect(2, "tap-ui PATH");
            step.kind = ScriptStepKind::TapUI;
            pathOf(words[1]);
        } else if (verb == "wait-ui") {
            expectBetween(2, 3, "wait-ui PATH [SECONDS]");
            step.kind = ScriptStepKind::WaitUI;
            pathOf(words[1]);
            step.seconds = words.size() == 3 ? Seconds(words[2], MaxWaitSeconds, line) : DefaultWaitUISeconds;
        } else if (verb == "type") {
            step.kind = ScriptStepKind::Type;
            // Taken from the raw line, since the split words have lost a '#' part and the exact
            // blanks.
            step.text = TypedText(raw);
            if (step.text.empty()) Bad(line, "expected \"type TEXT\"");
        } else if (verb == "key") {
            expect(2, "key NAME");
            step.kind = ScriptStepKind::Key;
            const auto key = plat::engine::KeyCodeFromName(words[1]);
            if (!key) Bad(line, "\"" + words[1] + "\" names no key (Return, Escape, Backspace, LeftArrow, A, F5, ...)");
            step.key = *key;
        } else if (verb == "language") {
            expect(2, "language CODE");
            step.kind = ScriptStepKind::Language;
            step.code = WholeNumber(words[1], MaxLanguageCode, "a language code", line);
        } else if (verb == "pause" || verb == "resume" || verb == "quit") {
            expect(1, verb);
            step.kind = verb == "pause" ? ScriptStepKind::Pause
                      : verb == "resume" ? ScriptStepKind::Resume
                                         : ScriptStepKind::Quit;
        } else if (verb == "screenshot") {
            expect(2, "screenshot NAME");
            if (!PlainFileName(words[1])) Bad(line, "a screenshot name is a plain file name (letters, digits, . - _)");
            step.kind = ScriptStepKind::Screenshot;
            // Any dot counts as an extension: "shot" becomes "shot.png", but "v1.2" stays as it
            // is.
            step.name = words[1].find('.') == std::string::npos ? words[1] + ".png" : words[1];
        } else {
            Bad(line, "unknown step \"" + verb + "\"");
        }
        script.steps_.push_back(std::move(step));
    }
    return script;
}

HeadlessScript HeadlessScript::Load(const std::filesystem::path& path) {
    std::error_code error;
    // With the error code a missing path gives false instead of throwing, and the failed open
    // below reports it.
    if (std::filesystem::is_directory(path, error))
        throw plat::engine::IOException("the script " + path.string() + " is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw plat::engine::IOException("cannot read script " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw plat::engine::IOException("cannot read script " + path.string());
    return Parse(text.str());
}

}  // namespace plat::headless
