/*
 * Checks the script parser by itself, then the headless backend that plays parsed scripts frame by
 * frame without a window. The parser turns text into numbered steps or throws an exception naming
 * the bad line; the backend feeds the steps to the engine's input, clock and screen capture and
 * counts the frames it runs. A watcher component records what game code would see of this, with
 * frame numbers, so the tests pin both the effect of a step and how many frames it takes. Failures
 * while a script runs show as a false result and an error in the log, which the fixture collects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/HeadlessScript.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Screen.h"

using namespace plat::engine;
using namespace plat::headless;

namespace {

// Shared by the watcher and the tests of this file; SetUp empties it, so a test sees only its own
// entries.
std::vector<std::string> seen;

// Writes what the frame shows of the pointer, and the app's pauses.
class PointerWatcher : public Component {
public:
    void Update() override {
        const Vector3 p = Input::mousePosition();
        const std::string at = " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
        if (Input::GetMouseButtonDown(0)) seen.push_back(std::to_string(Time::frameCount()) + " down" + at);
        if (Input::GetMouseButtonUp(0)) seen.push_back(std::to_string(Time::frameCount()) + " up" + at);
    }
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
};

class Headless : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Screen::Reset();
        ScreenCapture::SetCaptureHook(nullptr);
        seen.clear();
        token = Debug::AddLogMessageReceivedThreaded([this](const std::string& m, const std::string&, LogType t) {
            if (t == LogType::Error) errors.push_back(m);
        });
    }
    void TearDown() override {
        Debug::RemoveLogMessageReceivedThreaded(token);
        // The screenshot test's hook captures a local of its body by reference and must not be
        // called after it.
        ScreenCapture::SetCaptureHook(nullptr);
        Engine::Reset();
        Time::UseRealClock();
    }
    std::vector<std::string> errors;
    int token = 0;
};

}  // namespace

TEST(HeadlessScript, ParsesEveryStep) {
    const auto script = HeadlessScript::Parse(
        "# comment\n\nwait 1.5\nwait 3 frames\ndown 10 20\nup 10 20\nmove 5 6\ntap 1 2\n"
        "pause\nresume\nscreenshot level_1\nscreenshot a.b.png\nquit\n"
        "drag 1 2 3 4\ndrag 1 2 3 4 0.25\ntap-ui GamePanel/itemBar/2\nwait-ui LoginPanel\nwait-ui a/b 3\n"
        "type  two  spaces # and no comment\r\nkey return\nkey F5\nlanguage 11\n");
    const auto& s = script.steps();
    ASSERT_EQ(s.size(), 20u);
    EXPECT_EQ(s[0].kind, ScriptStepKind::WaitSeconds);
    EXPECT_DOUBLE_EQ(s[0].seconds, 1.5);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[1].kind, ScriptStepKind::WaitFrames);
    EXPECT_EQ(s[1].frames, 3);
    EXPECT_EQ(s[2].kind, ScriptStepKind::Down);
    EXPECT_EQ(s[2].position, Vector2(10, 20));
    EXPECT_EQ(s[5].kind, ScriptStepKind::Tap);
    // The extension is added only where it is missing: level_1 becomes level_1.png, while a.b.png
    // stays as it is.
    EXPECT_EQ(s[8].name, "level_1.png");
    EXPECT_EQ(s[9].name, "a.b.png");
    EXPECT_EQ(s[10].kind, ScriptStepKind::Quit);
    EXPECT_EQ(s[11].kind, ScriptStepKind::Drag);
    EXPECT_EQ(s[11].end, Vector2(3, 4));
    EXPECT_DOUBLE_EQ(s[11].seconds, HeadlessScript::DefaultDragSeconds);
    EXPECT_DOUBLE_EQ(s[12].seconds, 0.25);
    EXPECT_EQ(s[13].kind, ScriptStepKind::TapUI);
    EXPECT_EQ(s[13].path, (std::vector<std::string>{"GamePanel", "itemBar", "2"}));
    EXPECT_EQ(s[14].kind, ScriptStepKind::WaitUI);
    EXPECT_DOUBLE_EQ(s[14].seconds, HeadlessScript::DefaultWaitUISeconds);
    EXPECT_DOUBLE_EQ(s[15].seconds, 3);
    EXPECT_EQ(s[16].kind, ScriptStepKind::Type);
    // One space after the word type separates it from the text; the second belongs to the text, as
    // do inner spaces and the hash. The carriage return of a Windows line end is dropped.
    EXPECT_EQ(s[16].text, " two  spaces # and no comment");
    // Key names match in any case here: return in lower case gives KeyCode::Return.
    EXPECT_EQ(s[17].key, KeyCode::Return);
    EXPECT_EQ(s[18].key, KeyCode::F5);
    EXPECT_EQ(s[19].kind, ScriptStepKind::Language);
    EXPECT_EQ(s[19].code, 11);
}

// A hash counts only at the start of a word: "#4" is dropped and leaves a wait of 3 s, while
// "quit#not" is refused in the test below.
TEST(HeadlessScript, AWordStartingWithAHashBeginsACommentAnywhere) {
    const auto script = HeadlessScript::Parse("tap 1 2 # the play button\n  # indented comment\nwait 3 #4\n");
    const auto& s = script.steps();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].position, Vector2(1, 2));
    EXPECT_DOUBLE_EQ(s[1].seconds, 3);
}

TEST(HeadlessScript, RejectsBadLinesNamingThem) {
    // Besides missing, extra and unreadable arguments, these cover fractions where a whole number
    // is needed, a number that is not finite, a drag over 60 s, empty parts in a UI path, and
    // screenshot names that hold a slash or start with a dot.
    const char* cases[] = {
        "jump 1 2", "wait", "wait x", "wait -1", "wait 1.5 frames", "wait 2 seconds", "tap 1", "tap 1 2 3",
        "down a b", "pause now", "screenshot", "screenshot ../escape", "screenshot a/b", "screenshot .hidden",
        "move 1 inf", "drag 1 2 3", "drag 1 2 3 4 5 6", "drag 1 2 3 4 61", "tap-ui", "tap-ui a//b", "tap-ui /a",
        "tap-ui a b", "wait-ui a -1", "type", "type ", "key", "key Nope", "key A B", "language", "language -1",
        "language 1.5", "language 100", "quit#not",
    };
    for (const char* line : cases) {
        try {
            HeadlessScript::Parse(std::string("wait 1\n") + line + "\n");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const FormatException& e) {
            EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << line << ": " << e.what();
        }
    }
    EXPECT_THROW(HeadlessScript::Load("/nonexistent/script.txt"), IOException);
    // A directory exists and yet has no text to read, so finding the path is not enough for Load
    // to succeed.
    EXPECT_THROW(HeadlessScript::Load("/tmp"), IOException);
}

// The limits differ by unit: a wait may last 10000000 s or 1000000000 frames, and each message has
// to quote its own range.
TEST(HeadlessScript, RangeErrorsNameBothEnds) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"wait 20000000", "from 0 to 10000000"},
        {"wait 1000000001 frames", "from 0 to 1000000000"},
        {"drag 1 2 3 4 100", "from 0 to 60"},
        {"language 100", "from 0 to 99"},
    };
    for (const auto& c : cases) {
        try {
            HeadlessScript::Parse(c.line);
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.line << ": " << e.what();
        }
    }
}

// Script positions count y from the top and the engine from the bottom, so on a screen 1920 high
// 1900 becomes 20. The wait takes frames 1 and 2, the tap 3 and 4, and down, move and up one each.
// The watcher does not record moves, so frame 6 is absent from the list.
TEST_F(Headless, ScriptedTapIsSeenDownThenUpInEngineScreenSpace) {
    HeadlessBackend backend;
    SceneObject::Create("watcher")->AddComponent<PointerWatcher>();
    Screen::SetSize(1080, 1920);
    const auto script = HeadlessScript::Parse("wait 2 frames\ntap 100 1900\ndown 5 10\nmove 6 11\nup 7 12\n");
    EXPECT_TRUE(backend.RunScript(script, "unused"));
    EXPECT_EQ(seen, (std::vector<std::string>{"3 down 100,20", "4 up 100,20", "5 down 5,1910", "7 up 7,1908"}));
    EXPECT_EQ(backend.framesRun(), 7);
}

// While the app is paused, a wait in seconds runs no frames: the hour passes on the clock alone,
// where at 60 frames a second it would take 216000 frames. Only the last step adds one.
TEST_F(Headless, PausedWaitsMoveOnlyTheClock) {
    HeadlessBackend backend(Time::WallClock::time_point{} + std::chrono::hours(24 * 20000));
    SceneObject::Create("watcher")->AddComponent<PointerWatcher>();
    backend.StepFrame();
    const auto before = Time::UtcNow();
    const auto frames = Time::frameCount();
    EXPECT_TRUE(backend.RunScript(HeadlessScript::Parse("pause\nwait 3600\nresume\nwait 1 frames\n"), "unused"));
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(Time::frameCount(), frames + 1);
    EXPECT_GE(Time::UtcNow() - before, std::chrono::seconds(3600));
}

// Without a hook the step fails the script and logs why. With one, the same script succeeds, and
// the hook gets the folder joined with the step's file name.
TEST_F(Headless, ScreenshotNeedsTheRendererAndFailsClearlyWithoutIt) {
    HeadlessBackend backend;
    const auto script = HeadlessScript::Parse("screenshot first\n");
    EXPECT_FALSE(backend.RunScript(script, "/tmp/seekpix-shots"));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("need the renderer"), std::string::npos);

    std::vector<std::string> paths;
    ScreenCapture::SetCaptureHook([&](const std::string& path) {
        paths.push_back(path);
        return true;
    });
    EXPECT_TRUE(backend.RunScript(script, "/tmp/seekpix-shots"));
    EXPECT_EQ(paths, std::vector<std::string>{"/tmp/seekpix-shots/first.png"});
}

TEST_F(Headless, RunsStopAtTheFirstLimitOrAtQuit) {
    struct Case {
        HeadlessRunLimits limits;
        std::int64_t frames;
    } cases[] = {
        {{2.0, std::nullopt}, 120},
        {{std::nullopt, 10}, 10},
        {{2.0, 30}, 30},
        {{0.5, 1000}, 30},
    };
    for (const auto& c : cases) {
        Engine::Reset();
        HeadlessBackend backend;
        backend.Run(c.limits);
        EXPECT_EQ(backend.framesRun(), c.frames);
    }
    Engine::Reset();
    HeadlessBackend backend;
    // The steps after quit do not run, so the ten seconds add no frames. The request also outlasts
    // the script: the Run that follows returns without a frame and the count stays at 3.
    EXPECT_TRUE(backend.RunScript(HeadlessScript::Parse("wait 3 frames\nquit\nwait 10\n"), "unused"));
    backend.Run({});
    EXPECT_EQ(backend.framesRun(), 3);
    EXPECT_TRUE(Application::IsQuitRequested());
}
