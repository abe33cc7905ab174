/*
 * Checks what one engine frame does and in which order: input, starts, fixed steps, updates, then
 * the later hook slots, with destruction ahead of rendering. A stepping component and one hook for
 * each of four slots write their names into a shared list, which is compared with the expected
 * sequence. Other tests feed queued pointer and key events through frames, make hooks fail or
 * remove each other, and run the loop on the real clock. The list is a global, so the fixture
 * clears it before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/RealTimeLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

using namespace plat::engine;

namespace {

std::vector<std::string> order;

class Stepper : public Component {
public:
    int fixedSteps = 0;
    void Start() override { order.push_back("start"); }
    void FixedUpdate() override {
        ++fixedSteps;
        order.push_back("fixed");
    }
    void Update() override {
        order.push_back("update");
        // Destruction is only requested here. The object stays until the end of the frame, so its
        // OnDestroy is noted after the tasks and ui hooks.
        if (destroyOnUpdate) SceneObject::Destroy(&sceneObject());
    }
    void OnDestroy() override { order.push_back("destroy"); }
    bool destroyOnUpdate = false;
};

class FrameLoop : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        order.clear();
        for (auto slot : {FrameSlot::Input, FrameSlot::TaskContinuations, FrameSlot::UIUpdate, FrameSlot::Render}) {
            // Indexed by the numeric value of the slot, so the names must stand in the order of
            // the enum values.
            static const char* names[] = {"input", "tasks", "ui", "render"};
            hooks.push_back(Engine::AddFrameHook(slot, [slot] { order.push_back(names[int(slot)]); }));
        }
    }
    void TearDown() override {
        // The hooks are taken out by token before the engine is reset.
        for (int token : hooks) Engine::RemoveFrameHook(token);
        EngineFixture::TearDown();
    }
    std::vector<int> hooks;
};

}  // namespace

TEST_F(FrameLoop, RunsEachStepOfTheFrameInOrder) {
    auto object = SceneObject::Create("o");
    object->AddComponent<Stepper>().destroyOnUpdate = true;
    // 0.02 s is the length of one fixed step, so "fixed" appears once.
    Frame(0.02);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "start", "fixed", "update", "tasks", "ui", "destroy",
                                               "render"}));
}

TEST_F(FrameLoop, FixedStepsFollowGameTimeThroughTheAccumulator) {
    struct Case {
        int frames;
        double frameSeconds;
        int expectedSteps;
    } cases[] = {
        {60, 1.0 / 60, 50},    // one second at 60 frames: exactly 50 steps, no drift
        {120, 1.0 / 120, 50},  // more frames than steps: some frames have none
        {10, 0.05, 25},        // fewer frames than steps: 2 or 3 per frame
        {3, 0.019, 2},         // the remainder carries over: 0.057 s holds two steps
        {1, 5.0, 16},          // a stall counts as at most a third of a second
    };
    for (const auto& c : cases) {
        // Starts each case from zero, since time left over from the previous one could add a step.
        Engine::Reset();
        auto& stepper = SceneObject::Create("o")->AddComponent<Stepper>();
        Frames(c.frames, c.frameSeconds);
        EXPECT_EQ(stepper.fixedSteps, c.expectedSteps) << c.frames << " x " << c.frameSeconds;
    }
    // These read the last case: one frame, whose 5 s advanced the game time by no more than the
    // maximum.
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_NEAR(Time::time(), Engine::MaximumDeltaTime, 1e-9);
}

TEST_F(FrameLoop, HookRemovedByAnEarlierHookDoesNotRun) {
    int second = 0;
    int secondToken = 0;
    // Captures the token by reference because the second hook does not exist yet. By the time the
    // frame runs, the variable holds it.
    const int first = Engine::AddFrameHook(FrameSlot::UIUpdate, [&] { Engine::RemoveFrameHook(secondToken); });
    secondToken = Engine::AddFrameHook(FrameSlot::UIUpdate, [&] { ++second; });
    Frame();
    Engine::RemoveFrameHook(first);
    EXPECT_EQ(second, 0);
}

TEST_F(FrameLoop, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    const int failing = Engine::AddFrameHook(FrameSlot::UIUpdate, [] { throw std::logic_error("hook failed"); });
    Frame();
    Frame();
    Engine::RemoveFrameHook(failing);
    // A failing hook stays registered, so it throws and is logged once in each of the two frames.
    EXPECT_EQ(Count(LogType::Exception), 2);
    EXPECT_NE(log.back().message.find("std::logic_error: hook failed"), std::string::npos) << log.back().message;
    // Both frames ran every step after the failing hook.
    EXPECT_EQ(std::count(order.begin(), order.end(), "render"), 2);
}

TEST_F(FrameLoop, PointerTransitionsAreSeenOneFrameEach) {
    Input::QueuePointerEvent({PointerEventKind::Down, {100, 200}});
    Input::QueuePointerEvent({PointerEventKind::Up, {110, 210}});
    Input::QueuePointerEvent({PointerEventKind::Move, {300, 400}});
    // The press and the release arrived together. Handling both in one frame would hide the click,
    // so the release waits, and the move queued behind it waits too: the position is still that of
    // the press.
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The second frame takes the release and the move together, as the move brings no further
    // button change.
    EXPECT_EQ(Input::mousePosition(), Vector3(300, 400, 0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(7));  // no such button: never pressed
}

TEST_F(FrameLoop, KeyTransitionsAreSeenOneFrameEachAndTextForOneFrame) {
    Input::QueueKeyEvent(KeyCode::A, true);
    Input::QueueKeyEvent(KeyCode::A, true);  // a repeated press changes nothing
    Input::QueueKeyEvent(KeyCode::Return, true);
    Input::QueueKeyEvent(KeyCode::A, false);
    Input::QueueText("ab");
    Input::QueueText("c");
    // Presses of two different keys share this frame. The release of A is held back because A has
    // already changed in it. Text is not held back, and its pieces are joined.
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::inputString(), "abc");
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    // Return was never released, so it is still held after its one frame as newly pressed.
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_EQ(Input::inputString(), "");
    // Names are matched without regard to case, and an unknown name gives an empty result.
    EXPECT_EQ(KeyCodeFromName("leftarrow"), KeyCode::LeftArrow);
    EXPECT_STREQ(KeyCodeName(KeyCode::F12), "F12");
    EXPECT_FALSE(KeyCodeFromName("Hyper"));
}

TEST_F(FrameLoop, RealTimeLoopRunsOnTheMachineClockUntilQuit) {
    class QuitOnThirdFrame : public Component {
        void Update() override {
            if (++frames == 3) Application::Quit();
        }
        int frames = 0;
    };
    SceneObject::Create("o")->AddComponent<QuitOnThirdFrame>();
    const std::int64_t frames = RealTimeLoop::Run();
    EXPECT_EQ(frames, 3);
    // The fixture had set the virtual clock; running the loop switched to the real one.
    EXPECT_FALSE(Time::IsVirtual());
    EXPECT_EQ(RealTimeLoop::Run(), 0);  // quit stays requested
}
