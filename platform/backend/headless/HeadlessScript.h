#pragma once
// A script of what happens to a headless run, one step per line:
//   wait S              let S seconds of game time pass (frames run, or only the clock while paused)
//   wait N frames       run N frames
//   down X Y            press the pointer at (X, Y), then run one frame
//   up X Y              release the pointer at (X, Y), then run one frame
//   move X Y            move the pointer to (X, Y), then run one frame
//   tap X Y             down and up at (X, Y), one frame each
//   drag X1 Y1 X2 Y2 [S]  down at (X1, Y1), moves to (X2, Y2) over S seconds (default 0.5), one a frame, up there
//   tap-ui PATH         tap the centre of the visible object named by PATH (see below), as "tap X Y" does
//   wait-ui PATH [S]    run frames until the object named by PATH is visible; an error after S seconds of game
//                       time (default 10)
//   type TEXT           the rest of the line, as it stands, is typed: the focused text field gets it next frame
//   key NAME            press and release a key (KeyCode names, any case: Return, Backspace, LeftArrow, A, F5)
//   language CODE       the game's language becomes CODE (the settings record's numbering: 10 English, ...),
//                       as the settings screen sets it
//   pause / resume      the app goes to the background / comes back
//   screenshot NAME     save the screen as NAME.png in the screenshot folder
//   quit                the app quits
// X and Y are screen pixels from the top-left corner, as in a screenshot (the engine's y-up screen space is
// derived from them). NAME is a plain file name: letters, digits, '.', '-' and '_', not starting with '.'.
// PATH is a '/'-separated path of object names, looked up among every provider of named targets
// (plat::engine::NamedTargets: the UI's objects, and whatever else registers): "GamePanel/hintButton",
// "itemBar/2" (an index picks a list's item), "AdOverlay/close".
// Blank lines are skipped; a word that starts with '#' begins a comment that runs to the end of the line,
// except in the text of "type".
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/KeyCode.h"
#include "platform/engine/NamedTargets.h"
#include "platform/engine/Vector2.h"

namespace plat::headless {

enum class ScriptStepKind {
    WaitSeconds, WaitFrames, Down, Up, Move, Tap, Drag, TapUI, WaitUI, Type, Key, Language,
    Pause, Resume, Screenshot, Quit
};

struct ScriptStep {
    ScriptStepKind kind = ScriptStepKind::WaitFrames;
    double seconds = 0;               // wait, the drag's duration, wait-ui's time-out
    int frames = 0;
    plat::engine::Vector2 position;   // pixels from the top-left; the start of a drag
    plat::engine::Vector2 end;        // the end of a drag
    std::string name;                 // screenshot file name, ".png" added when it has no extension
    plat::engine::NamedTargetPath path;  // tap-ui, wait-ui
    std::string pathText;             // the path as written, for messages
    std::string text;                 // type
    plat::engine::KeyCode key = plat::engine::KeyCode::Return;
    int code = 0;                     // language
    int line = 0;
};

class HeadlessScript {
public:
    static constexpr double DefaultDragSeconds = 0.5;
    static constexpr double DefaultWaitUISeconds = 10;
    static constexpr double MaxWaitSeconds = 1e7;
    static constexpr int MaxWaitFrames = 1000000000;
    static constexpr double MaxDragSeconds = 60;
    static constexpr int MaxLanguageCode = 99;

    // Throws FormatException naming the line of the first bad step.
    static HeadlessScript Parse(std::string_view text);
    // Throws IOException when the file cannot be read (or is a folder), FormatException as Parse.
    static HeadlessScript Load(const std::filesystem::path& path);

    const std::vector<ScriptStep>& steps() const { return steps_; }

private:
    std::vector<ScriptStep> steps_;
};

}  // namespace plat::headless
