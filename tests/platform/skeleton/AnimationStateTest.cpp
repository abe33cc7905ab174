/*
 * Drives an AnimationState through whole updates and checks when its completion events fire and
 * which entry is then current. The fixture owns a fresh state and a listener that appends the name
 * of a finished animation to a list, so a test sets tracks, steps time and compares the list. The
 * expected numbers follow from the test skeleton's durations: intro 1.0 s, idle 0.5 s, wave 2.0 s.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonFixtures.h"

using plat::skeleton::AnimationState;
using plat::skeleton::TrackEntry;

namespace {

class AnimationStateTest : public ::testing::Test {
protected:
    AnimationState state{skeleton_test::TestSkeleton()};
    std::vector<std::string> completed;

    void SetUp() override {
        // Capturing this is sound because the state is a member of the fixture and so never
        // outlives it.
        state.AddCompleteListener([this](const TrackEntry& e) { completed.push_back(e.animation); });
    }
    // Runs frames separate updates of dt seconds; Step(0.25f, 3) is three updates, not one of 0.75
    // s.
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) state.Update(dt);
    }
};

}  // namespace

TEST_F(AnimationStateTest, OneShotCompletesOnceAndHoldsItsEnd) {
    state.SetAnimation(0, "intro", false);
    // 3 x 0.25 = 0.75 s stops short of the intro's 1.0 s. A quarter has an exact float value, so
    // the next step lands on 1.0 without rounding.
    Step(0.25f, 3);
    EXPECT_TRUE(completed.empty());
    Step(0.25f);
    EXPECT_EQ(completed, (std::vector<std::string>{"intro"}));
    // Two more seconds past the end must neither repeat the event nor drop the entry from the
    // track.
    Step(0.25f, 8);
    EXPECT_EQ(completed.size(), 1u);
    ASSERT_TRUE(state.GetCurrent(0));
    EXPECT_EQ(state.GetCurrent(0)->animation, "intro");
}

TEST_F(AnimationStateTest, LoopCompletesAtTheEndOfEveryCycle) {
    state.SetAnimation(0, "idle", true);
    // 1/60 has no exact float value, so thirty additions may land slightly off 0.5; the completion
    // is still due by the 30th step.
    Step(1.0f / 60.0f, 30);  // exactly one 0.5 s cycle in frame steps
    EXPECT_EQ(completed.size(), 1u);
    // Sixty more frames make two more cycles, 1 + 2 = 3; the long step below adds 1.0 / 0.5 = 2
    // for a total of 5, one event per cycle.
    Step(1.0f / 60.0f, 60);
    EXPECT_EQ(completed.size(), 3u);
    Step(1.0f);  // a long frame spans two cycles
    EXPECT_EQ(completed, (std::vector<std::string>(5, "idle")));
}

TEST_F(AnimationStateTest, ACompletionListenerCanSwitchToTheRestingAnimation) {
    // The intro pattern: when the one-shot ends, its listener plays the resting loop on the same track.
    state.AddCompleteListener([this](const TrackEntry& e) {
        // This calls back into the state while its Update is still running. The name check
        // matters: idle completes too, and without the check each cycle would restart it.
        if (e.animation == "intro") state.SetAnimation(0, "idle", true);
    });
    state.SetAnimation(0, "intro", false);
    // The step ends exactly on the intro's end, so idle starts with no time on it and needs the
    // full 0.5 s below to complete.
    Step(1.0f);
    EXPECT_EQ(completed, (std::vector<std::string>{"intro"}));
    EXPECT_EQ(state.GetCurrent(0)->animation, "idle");
    EXPECT_TRUE(state.GetCurrent(0)->loop);
    Step(0.5f);
    EXPECT_EQ(completed, (std::vector<std::string>{"intro", "idle"}));
}

TEST_F(AnimationStateTest, QueuedAnimationsFollowAOneShotAndTheEndOfALoopCycle) {
    state.SetAnimation(0, "intro", false);
    state.AddAnimation(0, "idle", true);
    Step(1.25f);  // the intro ends at 1.0; the idle loop has run 0.25 of its cycle
    EXPECT_EQ(completed, (std::vector<std::string>{"intro"}));
    EXPECT_EQ(state.GetCurrent(0)->animation, "idle");
    // The time left over from the step, 1.25 - 1.0, carries into the queued entry instead of being
    // lost.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->trackTime, 0.25f);

    state.AddAnimation(0, "wave", false);
    Step(0.1f);
    EXPECT_EQ(state.GetCurrent(0)->animation, "idle");  // waits for the end of the cycle
    // 0.25 + 0.1 + 0.2 = 0.55, so the cycle ends at 0.5 and wave starts with the remaining 0.05.
    // The sum is not exact in floats, hence the tolerance.
    Step(0.2f);
    EXPECT_EQ(completed, (std::vector<std::string>{"intro", "idle"}));
    EXPECT_EQ(state.GetCurrent(0)->animation, "wave");
    EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.05f, 1e-5f);

    // On an empty track a queued animation plays at once; setting one drops what was queued.
    state.AddAnimation(1, "idle", true);
    EXPECT_EQ(state.GetCurrent(1)->animation, "idle");
    state.AddAnimation(1, "intro", false);
    state.SetAnimation(1, "wave", true);
    // Two seconds finish one cycle of the looping wave. Had intro stayed in the queue, it would
    // have taken over at that point.
    Step(2.0f);
    EXPECT_EQ(state.GetCurrent(1)->animation, "wave");
}

TEST_F(AnimationStateTest, ClearTracksStopsEverythingAndItsEvents) {
    state.SetAnimation(0, "idle", true);
    state.SetAnimation(2, "intro", false);
    // Stops before either animation ends, so an event seen later could only come from a track that
    // survived the clearing.
    Step(0.25f);
    state.ClearTracks();
    Step(1.0f, 3);
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(state.GetCurrent(0));
    EXPECT_FALSE(state.GetCurrent(2));
    // Clearing from inside a completion listener stops the rest of that update's events.
    state.AddCompleteListener([this](const TrackEntry&) { state.ClearTracks(); });
    state.SetAnimation(0, "idle", true);
    // Two seconds would cross four ends of the 0.5 s loop; clearing at the first leaves one
    // recorded event.
    Step(2.0f);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(AnimationStateTest, TimeScaleStretchesTime) {
    state.SetTimeScale(0.5f);
    state.SetAnimation(0, "intro", false);
    // At half speed a 1.0 s step moves the intro by 0.5 s, so it takes two steps to finish.
    Step(1.0f);
    EXPECT_TRUE(completed.empty());
    Step(1.0f);
    EXPECT_EQ(completed.size(), 1u);
    // A negative scale is clamped to 0, so time can stand still but not run backwards.
    state.SetTimeScale(-3.0f);
    EXPECT_EQ(state.TimeScale(), 0.0f);
}

TEST_F(AnimationStateTest, UnknownAnimationsAndBadTracksAreRefused) {
    // The name is checked when the animation is set, without waiting for an update.
    EXPECT_THROW(state.SetAnimation(0, "missing", false), plat::engine::ArgumentException);
    EXPECT_THROW(state.AddAnimation(-1, "idle", false), plat::engine::ArgumentException);
    EXPECT_THROW(state.SetAnimation(1000, "idle", false), plat::engine::ArgumentException);
}

TEST_F(AnimationStateTest, RemovedListenersAreSilentAndAThrowingOneDoesNotStopTheOthers) {
    int removedCalls = 0;
    const int token = state.AddCompleteListener([&](const TrackEntry&) { ++removedCalls; });
    state.RemoveCompleteListener(token);
    // Registered between the fixture's listener and the counting one, so both counts reach 1 only
    // if the exception is contained per listener.
    state.AddCompleteListener([](const TrackEntry&) { throw std::runtime_error("listener failed"); });
    int lastCalls = 0;
    state.AddCompleteListener([&](const TrackEntry&) { ++lastCalls; });
    std::vector<std::string> logged;
    const int logToken = plat::engine::Debug::AddLogMessageReceivedThreaded(
        [&](const std::string& message, const std::string&, plat::engine::LogType) { logged.push_back(message); });
    state.SetAnimation(0, "intro", false);
    Step(1.0f);
    // The handler holds a reference to the local list, so it is removed before the ASSERT below,
    // which may leave the test early.
    plat::engine::Debug::RemoveLogMessageReceivedThreaded(logToken);
    EXPECT_EQ(removedCalls, 0);
    EXPECT_EQ(lastCalls, 1);
    EXPECT_EQ(completed.size(), 1u);
    // The contained exception is reported once, with its own text in the message.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("listener failed"), std::string::npos);
}
