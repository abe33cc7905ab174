// The script steps that act through the engine's input on named UI objects, keys and text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/HeadlessScript.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/toolkit/EngineBridge.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/Stage.h"
#include "support/UIObjects.h"

using namespace plat::engine;
using namespace plat::headless;
using plat::toolkit::GComponent;
using plat::toolkit::GRoot;

namespace {

// The watcher and the button's click handler write to the same list, so it also shows the order
// between raw input and the UI's reaction.
std::vector<std::string> seen;

// Writes what each frame shows of the pointer, the keys and the typed text.
class InputWatcher : public Component {
public:
    void Update() override {
        const Vector3 p = Input::mousePosition();
        const std::string frame = std::to_string(Time::frameCount());
        const std::string at = " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
        // At most one pointer entry per frame. A press or release hides a move in the same frame,
        // and a move counts only while the button is held, so the pointer's jump to the place of a
        // tap is not listed as one.
        if (Input::GetMouseButtonDown(0)) seen.push_back(frame + " down" + at);
        else if (Input::GetMouseButtonUp(0)) seen.push_back(frame + " up" + at);
        else if (Input::GetMouseButton(0) && !(p == last)) seen.push_back(frame + " move" + at);
        // Kept up to date in frames without a button too, so a later move is measured from the
        // frame just before it.
        last = p;
        for (KeyCode key : {KeyCode::Return, KeyCode::Backspace}) {
            if (Input::GetKeyDown(key)) seen.push_back(frame + " key down " + KeyCodeName(key));
            if (Input::GetKeyUp(key)) seen.push_back(frame + " key up " + KeyCodeName(key));
        }
        if (!Input::inputString().empty()) seen.push_back(frame + " text \"" + Input::inputString() + "\"");
    }
    Vector3 last;
};

// Shows its object after a number of frames, as a view that opens late.
class ShowLater : public Component {
public:
    std::shared_ptr<GComponent> view;
    int frames = 0;
    void Update() override {
        // True once only: from 30, the thirtieth Update reaches 0 and the count then runs on below
        // it. A test can therefore hide the view again without this component bringing it back.
        // Left at its default of 0, it does not show the view.
        if (--frames == 0) view->SetVisible(true);
    }
};

using uitest::Box;

class ScriptSteps : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Screen::Reset();
        Screen::SetSize(1080, 1920);
        GRoot::inst().Reset();
        plat::toolkit::EngineBridge::Attach();
        seen.clear();
        token = Debug::AddLogMessageReceivedThreaded([this](const std::string& m, const std::string&, LogType t) {
            if (t == LogType::Error) errors.push_back(m);
        });
        // The panel fills the screen set above, so positions within it equal screen positions from
        // the top-left.
        panel = Box("GamePanel", 0, 0, 1080, 1920);
        panel->SetOpaque(false);
        hint = Box("hintButton", 800, 1600, 200, 100);
        // Carries no frame number, unlike the watcher's entries; its place in the list tells when
        // the click came.
        hint->onClick.Add([](plat::toolkit::EventContext&) { seen.push_back("hint clicked"); });
        panel->AddChild(hint);
        GRoot::inst().AddChild(panel);
        SceneObject::Create("watcher")->AddComponent<InputWatcher>();
    }
    void TearDown() override {
        Debug::RemoveLogMessageReceivedThreaded(token);
        plat::toolkit::EngineBridge::Detach();
        GRoot::inst().Reset();
        plat::toolkit::Stage::inst().Reset();
        Engine::Reset();
        Time::UseRealClock();
    }
    // False means that a step failed while running. A line that cannot be parsed throws instead,
    // so a mistyped script does not pass for an expected failure.
    bool Run(const std::string& script) { return backend.RunScript(HeadlessScript::Parse(script), "unused"); }

    // Built with the fixture, so before SetUp resets the engine, and shared by all runs of one
    // test: framesRun goes on counting from one script to the next.
    HeadlessBackend backend;
    std::shared_ptr<GComponent> panel, hint;
    std::vector<std::string> errors;
    int token = 0;
};

}  // namespace

TEST_F(ScriptSteps, TapUiTapsTheObjectsCentreThroughThePointer) {
    // In frame 2 the watcher sees the release before the UI reports the click, so the click comes
    // from the pointer's own events and not from a direct call on the button.
    EXPECT_TRUE(Run("tap-ui GamePanel/hintButton\n"));
    // The centre (900, 1650) from the top-left is (900, 270) in the engine's y-up screen space.
    EXPECT_EQ(seen, (std::vector<std::string>{"1 down 900,270", "2 up 900,270", "hint clicked"}));
    EXPECT_TRUE(errors.empty());
}

// The changes add up, as nothing is undone between cases. In the last one the mask still covers
// the button, so its message shows that being hidden is reported ahead of being covered.
TEST_F(ScriptSteps, TapUiFailsNamingTheLineAndStopsTheScript) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* message;
    } cases[] = {
        {"no such object", [] {}, "nothing is named \"GamePanel/nothing\""},
        {"under a mask", [&] { GRoot::inst().AddChild(Box("mask", 0, 0, 1080, 1920)); }, "does not reach it"},
        {"hidden as well", [&] { hint->SetVisible(false); }, "is not visible"},
    };
    for (const auto& c : cases) {
        errors.clear();
        seen.clear();
        c.change();
        const std::string path = std::string(c.what) == "no such object" ? "GamePanel/nothing" : "GamePanel/hintButton";
        EXPECT_FALSE(Run("wait 1 frames\ntap-ui " + path + "\ntap 1 1\n")) << c.what;
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find("script line 2: tap-ui"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        EXPECT_TRUE(seen.empty()) << c.what << ": the steps after the failed one do not run";
    }
}

TEST_F(ScriptSteps, WaitUiWaitsForTheObjectToShowOrFailsAfterItsTimeOut) {
    hint->SetVisible(false);
    auto& later = SceneObject::Create("later")->AddComponent<ShowLater>();
    later.view = hint;
    later.frames = 30;
    // The path leaves out GamePanel: the button is found by its name although it is the panel's
    // child and not the root's.
    EXPECT_TRUE(Run("wait-ui hintButton\ntap-ui hintButton\n"));
    // The button shows in frame 30's Update and the wait ends with that frame; the tap then needs
    // one frame to press and one to release.
    EXPECT_EQ(backend.framesRun(), 30 + 2);
    EXPECT_EQ(seen.back(), "hint clicked");

    hint->SetVisible(false);
    // The first script has already run 32 frames, so the time-out is measured as a difference: 0.5
    // s at 60 frames a second is 30.
    const auto before = backend.framesRun();
    EXPECT_FALSE(Run("wait-ui hintButton 0.5\nquit\n"));
    EXPECT_EQ(backend.framesRun() - before, 30);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("script line 1: wait-ui: \"hintButton\" is not visible after 0.5 s"), std::string::npos)
        << errors[0];
    // The quit after the failed wait must not have run.
    EXPECT_FALSE(Application::IsQuitRequested());
}

// A drag of 0.05 s has three moves, each a third of the way: 300 across gives steps of 100, and y
// runs from 20 up to 320 as the script's 1900 falls to 1600. Press and release take a frame each
// on top, with the release at the end point.
TEST_F(ScriptSteps, DragMovesOneStepAFrameBetweenDownAndUp) {
    EXPECT_TRUE(Run("drag 100 1900 400 1600 0.05\n"));
    EXPECT_EQ(seen, (std::vector<std::string>{"1 down 100,20", "2 move 200,120", "3 move 300,220", "4 move 400,320",
                                              "5 up 400,320"}));
}

// A key takes two frames, down and then up, while a whole typed line arrives in one. The accented
// letter and the hash come through unchanged.
TEST_F(ScriptSteps, KeysAndTypedTextReachTheEnginesInput) {
    EXPECT_TRUE(Run("key return\ntype héllo # all of it\nkey Backspace\n"));
    EXPECT_EQ(seen, (std::vector<std::string>{"1 key down Return", "2 key up Return", "3 text \"héllo # all of it\"",
                                              "4 key down Backspace", "5 key up Backspace"}));
}

TEST_F(ScriptSteps, LanguageGoesToTheGamesHandlerAndFailsWithoutOne) {
    // With no handler set, the step is an error and not silently skipped, so a script cannot run
    // on in the wrong language.
    EXPECT_FALSE(Run("language 11\n"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("script line 1: language"), std::string::npos) << errors[0];

    std::vector<int> codes;
    // The handler refers to a local while the backend belongs to the fixture, so no language step
    // may run once this body has ended.
    backend.SetLanguageHandler([&](int code) { codes.push_back(code); });
    EXPECT_TRUE(Run("language 11\nlanguage 10\n"));
    EXPECT_EQ(codes, (std::vector<int>{11, 10}));
}
