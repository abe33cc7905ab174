#include "platform/backend/headless/HeadlessScript.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/engine/Exceptions.h"

namespace plat::headless {
namespace {

using plat::engine::FormatException;

[[noreturn]] void Bad(int line, const std::string& why) {
    throw FormatException("script line " + std::to_string(line) + ": " + why);
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

double Number(const std::string& text, int line) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        Bad(line, "\"" + text + "\" is not a number");
    }
    if (used != text.size() || !std::isfinite(value)) Bad(line, "\"" + text + "\" is not a number");
    return value;
}

// The name becomes a file in the screenshot folder: anything that could name another folder is refused.
bool PlainFileName(const std::string& name) {
    if (name.empty() || name.front() == '.' || name.size() > 200) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')) return false;
    return true;
}

}  // namespace

HeadlessScript HeadlessScript::Parse(std::string_view text) {
    HeadlessScript script;
    std::istringstream in{std::string(text)};
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        const auto words = Words(raw);
        if (words.empty() || words[0].starts_with("#")) continue;
        const std::string& verb = words[0];
        ScriptStep step;
        step.line = line;
        auto expect = [&](std::size_t count, const char* usage) {
            if (words.size() != count) Bad(line, std::string("expected \"") + usage + "\"");
        };
        if (verb == "wait") {
            if (words.size() == 3 && words[2] == "frames") {
                const double n = Number(words[1], line);
                if (n < 0 || n != std::floor(n) || n > 1e9) Bad(line, "a frame count is a whole number from 0");
                step.kind = ScriptStepKind::WaitFrames;
                step.frames = static_cast<int>(n);
            } else {
                expect(2, "wait SECONDS\" or \"wait N frames");
                step.kind = ScriptStepKind::WaitSeconds;
                step.seconds = Number(words[1], line);
                if (step.seconds < 0 || step.seconds > 1e7) Bad(line, "seconds must be from 0");
            }
        } else if (verb == "down" || verb == "up" || verb == "move" || verb == "tap") {
            expect(3, (verb + " X Y").c_str());
            step.kind = verb == "down" ? ScriptStepKind::Down
                      : verb == "up"   ? ScriptStepKind::Up
                      : verb == "move" ? ScriptStepKind::Move
                                       : ScriptStepKind::Tap;
            step.position = {static_cast<float>(Number(words[1], line)), static_cast<float>(Number(words[2], line))};
        } else if (verb == "pause" || verb == "resume" || verb == "quit") {
            expect(1, verb.c_str());
            step.kind = verb == "pause" ? ScriptStepKind::Pause
                      : verb == "resume" ? ScriptStepKind::Resume
                                         : ScriptStepKind::Quit;
        } else if (verb == "screenshot") {
            expect(2, "screenshot NAME");
            if (!PlainFileName(words[1])) Bad(line, "a screenshot name is a plain file name (letters, digits, . - _)");
            step.kind = ScriptStepKind::Screenshot;
            step.name = words[1].find('.') == std::string::npos ? words[1] + ".png" : words[1];
        } else {
            Bad(line, "unknown step \"" + verb + "\"");
        }
        script.steps_.push_back(std::move(step));
    }
    return script;
}

HeadlessScript HeadlessScript::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw plat::engine::IOException("cannot read script " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace plat::headless
