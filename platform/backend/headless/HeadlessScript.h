#pragma once
// A script of what happens to a headless run, one step per line (blank lines and lines starting with '#'
// are skipped):
//   wait S            let S seconds of game time pass (frames run, or only the clock while paused)
//   wait N frames     run N frames
//   down X Y          press the pointer at (X, Y), then run one frame
//   up X Y            release the pointer at (X, Y), then run one frame
//   move X Y          move the pointer to (X, Y), then run one frame
//   tap X Y           down and up at (X, Y), one frame each
//   pause / resume    the app goes to the background / comes back
//   screenshot NAME   save the screen as NAME.png in the screenshot folder
//   quit              the app quits
// X and Y are screen pixels from the top-left corner, as in a screenshot (the engine's y-up screen space is
// derived from them). NAME is a plain file name: letters, digits, '.', '-' and '_', not starting with '.'.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector2.h"

namespace plat::headless {

enum class ScriptStepKind { WaitSeconds, WaitFrames, Down, Up, Move, Tap, Pause, Resume, Screenshot, Quit };

struct ScriptStep {
    ScriptStepKind kind = ScriptStepKind::WaitFrames;
    double seconds = 0;
    int frames = 0;
    plat::engine::Vector2 position;  // pixels from the top-left
    std::string name;                // screenshot file name, ".png" added when it has no extension
    int line = 0;
};

class HeadlessScript {
public:
    // Throws FormatException naming the line of the first bad step.
    static HeadlessScript Parse(std::string_view text);
    // Throws IOException when the file cannot be read, FormatException as Parse.
    static HeadlessScript Load(const std::filesystem::path& path);

    const std::vector<ScriptStep>& steps() const { return steps_; }

private:
    std::vector<ScriptStep> steps_;
};

}  // namespace plat::headless
