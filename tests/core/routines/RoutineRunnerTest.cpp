/*
 * Runs small coroutines through the routine runner and steps them with Frame(), checking how they
 * end: by themselves, by handle, by name, with their host, or by an error. The runner needs a host
 * component, which SetUp provides and TearDown withdraws. The shared steps vector records how far
 * each routine got, so one that goes on after being stopped shows up as an extra entry.
 */
#include "core/routines/RoutineRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/MainThreadScheduler.h"
#include "platform/async/NextFrame.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"

namespace seekpix {
namespace {

using plat::async::NextFrame;
using plat::async::Task;
using plat::engine::SceneObject;

class Launcher : public plat::engine::Component {};

// One step per frame, named so that a test sees which routines went on.
Task Steps(std::vector<std::string>& steps, std::string name, int count) {
    // The step is recorded before the wait, so a routine with count 2 is still running after its
    // last entry and needs one more frame to end.
    for (int i = 0; i < count; ++i) {
        steps.push_back(name + std::to_string(i));
        co_await NextFrame();
    }
}

// Waiting first moves the error into a later frame, when Run has returned and its caller can no
// longer catch it.
Task FailsAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

class RoutineRunnerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The reference is dropped at once, yet the object lives on until it is destroyed, so the
        // plain pointer stays usable.
        launcher = SceneObject::Create("Launcher").get();
        RoutineRunner::SetHost(&launcher->AddComponent<Launcher>());
    }
    void TearDown() override {
        // Every test lets its routines end: none may outlive the test's own data.
        EXPECT_EQ(RoutineRunner::RunningCount(), 0u);
        EXPECT_EQ(plat::async::MainThreadScheduler::PendingCount(), 0u);
        // The host is shared by the whole process, so it is cleared before the engine state it
        // belongs to is torn down.
        RoutineRunner::SetHost(nullptr);
        EngineFixture::TearDown();
    }
    SceneObject* launcher = nullptr;
    std::vector<std::string> steps;
};

TEST_F(RoutineRunnerTest, RoutinesRunUntilTheyEndOrAreStopped) {
    const Routine byHandle = RoutineRunner::Run(Steps(steps, "h", 100));
    RoutineRunner::Run(Steps(steps, "n", 100), "named");
    // A name may be used more than once, and stopping it ends both routines that carry it.
    RoutineRunner::Run(Steps(steps, "m", 100), "named");
    RoutineRunner::Run(Steps(steps, "short", 2), "other");
    EXPECT_TRUE(byHandle);
    EXPECT_EQ(RoutineRunner::RunningCount(), 4u);
    Frame();
    // The first step was taken before Frame(), which added the second, so "h1" is the last entry
    // of this routine.
    RoutineRunner::Stop(byHandle);
    RoutineRunner::Stop(std::string("unknown"));
    Frame();
    RoutineRunner::Stop(std::string("named"));
    Frame();
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"h0", "n0", "m0", "short0", "h1", "n1", "m1", "short1", "n2", "m2"}));
    EXPECT_EQ(RoutineRunner::RunningCount(), 0u);
    RoutineRunner::Stop(byHandle);  // ended: nothing
}

TEST_F(RoutineRunnerTest, RoutinesStopWithTheirHost) {
    RoutineRunner::Run(Steps(steps, "r", 100));
    Frame();
    // SetHost is not called here, so the runner has to notice the loss of its host by itself.
    SceneObject::DestroyImmediate(launcher);
    Frame();
    Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"r0", "r1"}));
    EXPECT_EQ(RoutineRunner::RunningCount(), 0u);

    // Without a host nothing runs on: the routine is stopped and the caller told.
    EXPECT_THROW(RoutineRunner::Run(Steps(steps, "late", 100)), plat::engine::InvalidStateException);
    Frame();
    // The refused routine had already taken its first step, and the frame added no "late1".
    EXPECT_EQ(steps.back(), "late0");
}

TEST_F(RoutineRunnerTest, ARoutinesErrorGoesToTheEngineLog) {
    RoutineRunner::Run(FailsAfterAFrame());
    Frame();
    ASSERT_EQ(Count(plat::engine::LogType::Exception), 1);
    bool found = false;
    for (const auto& m : log) found = found || m.message.find("routine failed") != std::string::npos;
    EXPECT_TRUE(found);
    EXPECT_EQ(RoutineRunner::RunningCount(), 0u);
}

}  // namespace
}  // namespace seekpix
