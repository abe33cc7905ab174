/*
 * Checks on which frame, and at which point in it, an awaiting coroutine goes on, and where an
 * exception ends up when a task is awaited, forgotten or dropped. The fixture steps the engine by
 * hand at 60 frames a second on a virtual clock, so results are exact frame numbers. Small
 * coroutines write the frame they resumed on into variables of the test, while a component's
 * Update, a UI hook and some coroutines add words to one shared event list that shows their order.
 * A test has to run enough frames for its tasks to end, because the teardown checks that none is
 * pending.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Delay.h"
#include "platform/async/NextFrame.h"
#include "platform/async/Task.h"
#include "platform/async/WaitUntil.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

using namespace plat::engine;
using plat::async::Delay;
using plat::async::NextFrame;
using plat::async::Task;
using plat::async::WaitUntil;

namespace {

std::vector<std::string> events;

// Marks the Update step in the event list and can raise a flag from within it. The flag belongs to
// the test and must outlive the component's last Update; left null, the component only records.
class Marker : public Component {
public:
    bool* flag = nullptr;
    std::int64_t raiseOnFrame = -1;
    void Update() override {
        events.push_back("update");
        if (flag && Time::frameCount() == raiseOnFrame) *flag = true;
    }
};

class Tasks : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Time::UseVirtualClock(Time::WallClock::time_point{});
        events.clear();
        uiHook = Engine::AddFrameHook(FrameSlot::UIUpdate, [] { events.push_back("ui"); });
        // Only exception logs are kept, since that is how an unobserved exception shows while no
        // handler is set.
        logToken = Debug::AddLogMessageReceivedThreaded([this](const std::string& m, const std::string&, LogType t) {
            if (t == LogType::Exception) exceptions.push_back(m);
        });
    }
    void TearDown() override {
        Debug::RemoveLogMessageReceivedThreaded(logToken);
        Engine::RemoveFrameHook(uiHook);
        // The exception test's handler captures a local of its body by reference, so it must not
        // stay installed for later tests.
        Task::SetUnobservedExceptionHandler(nullptr);
        // Checked before the reset, so that tasks left waiting are counted while the engine still
        // stands as the test left it.
        EXPECT_EQ(plat::async::MainThreadScheduler::PendingCount(), 0u);  // every test lets its tasks finish
        Engine::Reset();
        Time::UseRealClock();
    }
    void Frame() {
        Time::AdvanceVirtual(1.0 / 60);
        Engine::RunFrame(1.0 / 60);
    }
    // The limit keeps a task that never ends from hanging the test. Reaching it is not reported
    // here: the caller notices because its resumedOn still holds -1.
    void FramesUntil(const std::function<bool()>& done, int limit = 100) {
        for (int i = 0; i < limit && !done(); ++i) Frame();
    }

    std::vector<std::string> exceptions;
    int uiHook = 0;
    int logToken = 0;
};

// The coroutine keeps a reference to the caller's vector across its waits, so the vector must live
// until the task has ended.
Task RecordFrames(std::vector<std::int64_t>& frames) {
    frames.push_back(Time::frameCount());
    co_await NextFrame();
    frames.push_back(Time::frameCount());
    co_await NextFrame();
    frames.push_back(Time::frameCount());
    events.push_back("task");
}

Task WaitSeconds(double seconds, std::int64_t& resumedOn) {
    co_await Delay(seconds);
    resumedOn = Time::frameCount();
}

Task WaitFlag(const bool& flag, std::int64_t& resumedOn) {
    co_await WaitUntil([&] { return flag; });
    resumedOn = Time::frameCount();
    events.push_back("resumed");
}

// The message is read only after the wait, so the pointer must still be valid a frame later; the
// callers pass literals.
Task Fail(const char* message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

// The child's exception is thrown again at the co_await, which counts as observing it: it lands in
// the catch and is not reported.
Task AwaitChild(std::string& caught) {
    try {
        co_await Fail("child failed");
    } catch (const std::exception& e) {
        caught = e.what();
    }
}

// The name is taken by value, so the coroutine holds its own copy; a reference to the temporary
// made from a literal would dangle after the first wait.
Task LoadThenRecord(std::string sceneName, bool& done, std::int64_t& resumedOn, bool& found) {
    auto operation = SceneManager::LoadSceneAsync(sceneName);
    co_await operation;
    done = operation->isDone();
    resumedOn = Time::frameCount();
    found = static_cast<bool>(SceneObject::Find("Loaded"));
}

}  // namespace

TEST_F(Tasks, NextFrameResumesOnTheFollowingFramesContinuationStep) {
    std::vector<std::int64_t> frames;
    auto object = SceneObject::Create("o");
    object->AddComponent<Marker>();
    Task task = RecordFrames(frames);  // runs at once up to its first wait
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0}));
    // Frame 1 ends the first wait and leaves no event; frame 2 ends the second and adds "task"
    // between that frame's "update" and "ui".
    Frame();
    Frame();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1, 2}));
    // Continuations run after the frame hooks and before the UI update.
    EXPECT_EQ(events, (std::vector<std::string>{"update", "ui", "update", "task", "ui"}));
}

TEST_F(Tasks, DelaysEndOnTheFirstFrameThatReachesThemInGameTime) {
    struct Case {
        double seconds;
        // Frames are counted up to the first that reaches the delay: 0.11 s is 6.6 frames and ends
        // on frame 7. A delay of zero still waits for frame 1.
        std::int64_t frame;
    } cases[] = {{0.1, 6}, {0.0, 1}, {1.0 / 60, 1}, {0.11, 7}, {1.0, 60}};
    for (const auto& c : cases) {
        // Puts the frame count back to 0, as the expected frames count from the start of each
        // case.
        Engine::Reset();
        std::int64_t resumedOn = -1;
        Task task = WaitSeconds(c.seconds, resumedOn);
        FramesUntil([&] { return task.IsCompleted(); });
        EXPECT_EQ(resumedOn, c.frame) << c.seconds;
    }
}

TEST_F(Tasks, ConditionIsTestedOncePerFrameAfterTheFrameHooks) {
    bool flag = false;
    auto object = SceneObject::Create("o");
    auto& marker = object->AddComponent<Marker>();
    marker.flag = &flag;
    marker.raiseOnFrame = 3;
    std::int64_t resumedOn = -1;
    Task task = WaitFlag(flag, resumedOn);
    FramesUntil([&] { return task.IsCompleted(); });
    EXPECT_EQ(resumedOn, 3);  // raised in frame 3's Update, seen in frame 3's continuation step
}

TEST_F(Tasks, AwaitedSceneLoadResumesInTheFrameItCompletes) {
    SceneManager::RegisterSceneDescription("Next", R"({"objects": [{"name": "Loaded"}]})");
    bool done = false, found = false;
    std::int64_t resumedOn = -1;
    // Moves to frame 1 first, so the load starts there and its completion in the next frame reads
    // 2.
    Frame();
    Task task = LoadThenRecord("Next", done, resumedOn, found);
    Frame();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(done);
    EXPECT_TRUE(found);
    EXPECT_EQ(resumedOn, 2);

    // Starts as true, so that false at the end proves the coroutine wrote it. The second load also
    // overwrites resumedOn and found, which is why they are checked above.
    bool failedDone = true;
    Task failing = LoadThenRecord("NoSuchScene", failedDone, resumedOn, found);
    Frame();
    EXPECT_TRUE(failing.IsCompleted());  // a failed load also ends the wait, reporting not done
    EXPECT_FALSE(failedDone);
}

TEST_F(Tasks, UnobservedExceptionsAreReportedAndObservedOnesAreNot) {
    Fail("nobody listens").Forget();
    std::string caught;
    Task parent = AwaitChild(caught);
    // Both children throw in this one frame, yet only the forgotten one reaches the log.
    Frame();
    EXPECT_EQ(caught, "child failed");
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("nobody listens"), std::string::npos);

    std::vector<std::string> handled;
    Task::SetUnobservedExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            handled.push_back(x.what());
        }
    });
    {
        // The handle goes away while the coroutine still waits. The coroutine runs on, throws in
        // the next frame and reports to the handler, which takes the place of the log: exceptions
        // stays at 1.
        Task dropped = Fail("dropped while waiting");
    }
    Frame();
    EXPECT_EQ(handled, std::vector<std::string>{"dropped while waiting"});
    EXPECT_EQ(exceptions.size(), 1u);

    // A task that finished with an exception and is then dropped unread reports it too.
    Task finished = Fail("read by nobody");
    Frame();
    EXPECT_TRUE(finished.IsFaulted());
    // Asking IsFaulted did not count as reading the exception, so overwriting the handle reports
    // it at once, before another frame runs.
    finished = Task(AwaitChild(caught));
    EXPECT_EQ(handled.size(), 2u);
    // Lets the task just assigned finish, or the teardown would find it pending.
    Frame();
}
