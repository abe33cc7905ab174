/*
 * Checks single tweens by advancing the static TweenManager in fixed steps and comparing the
 * values their setters write and the number of times their hooks run. Tweens are made through
 * FloatTo, which animates the fixture's own value, or directly through the manager when a test
 * needs another type, a path or several at once. Nothing moves until Step calls Update, so a test
 * can attach hooks and settings first. The setters and hooks capture the fixture or test locals by
 * reference, so a tween must not be updated after the test that made it; Init runs before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/tween/TweenManager.h"

using namespace plat::tween;
using plat::engine::Vector3;

namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::Init(); }
    void TearDown() override { TweenManager::Init(); }

    static void Step(double dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) TweenManager::Update(dt);
    }

    float value = 0.0f;
    // The start is not passed in but read through the getter, so whatever value holds when the
    // tween starts becomes its origin.
    Tween FloatTo(float to, float duration) {
        return TweenManager::To([this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
};

// A plain value type with just addition, subtraction and scaling by a float, used to show that To
// can animate a type the engine does not define.
struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
};

}  // namespace

TEST_F(TweenTest, LinearTweenFollowsTimeAndCompletesOnceOnTheLastStep) {
    value = 2.0f;
    int completions = 0;
    int starts = 0;
    FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).OnStart([&] { ++starts; }).OnComplete([&] { ++completions; });
    EXPECT_EQ(value, 2.0f);  // nothing happens before the first update
    // A quarter of the way from 2 to 10 adds 2, giving 4; the next quarter gives 6.
    Step(0.25);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(value, 6.0f);
    Step(0.25);
    EXPECT_EQ(completions, 0);
    Step(0.25);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    // Four more updates after the end must leave both counters at 1.
    Step(0.25, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(TweenManager::ActiveTweens(), 0);
}

TEST_F(TweenTest, FrameStepsThatSumJustShortOfTheDurationStillEndOnTheExpectedFrame) {
    int completions = 0;
    FloatTo(1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // After 29 frames the time is about 0.483, clearly short of 0.5. The 30th should reach 0.5,
    // but 1/60 has no exact binary form, so the sum can fall just short; the tween must still end
    // on that frame, on exactly 1.0.
    Step(1.0 / 60.0, 29);
    EXPECT_EQ(completions, 0);
    Step(1.0 / 60.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, EaseShapesTheValueAndDefaultIsTheSettingsEase) {
    FloatTo(1.0f, 1.0f).SetEase(Ease::InQuad);
    // Half way through, InQuad gives 0.5 squared, 0.25, while OutQuad below gives 1 - 0.25 = 0.75.
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 0.25f);

    TweenManager::Init();
    // The first tween left 0.25 here, which the next one would otherwise take as its start.
    value = 0.0f;
    EXPECT_EQ(TweenManager::Settings().defaultEase, Ease::OutQuad);
    FloatTo(1.0f, 1.0f);
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    value = 0.0f;
    int starts = 0;
    FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(0.25);
    value = 6.0f;  // changed during the delay: the tween starts from here
    Step(0.25);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 6.0f);
    // Half of the 1 second run covers half the distance from 6 to 10, giving 8. Had the start been
    // read at creation, the result would be 5.
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 8.0f);
}

TEST_F(TweenTest, FromToIntegersVectorsAndUpdatesEveryStep) {
    std::vector<int> shown;
    // The quarter steps give 107.5, 115, 122.5 and 130, and the halves round up to 108 and 123.
    TweenManager::FromTo([&](int v) { shown.push_back(v); }, 100, 130, 1.0f)
        .SetEase(Ease::Linear);
    Vec2 size{1500, 1500};
    TweenManager::To([&] { return size; }, [&](const Vec2& v) { size = v; }, Vec2{200, 200}, 1.0f)
        .SetEase(Ease::Linear);
    int updates = 0;
    TweenManager::FromTo([](float) {}, 0.0f, 1.0f, 1.0f).OnUpdate([&] { ++updates; });
    Step(0.25, 4);
    EXPECT_EQ(shown, (std::vector<int>{108, 115, 123, 130}));  // rounded, never fractional
    EXPECT_FLOAT_EQ(size.x, 200.0f);
    EXPECT_FLOAT_EQ(size.y, 200.0f);
    EXPECT_EQ(updates, 4);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    // Each case lists the value after every step, and the extra entry in the two-loop cases checks
    // that the final value holds after completion. At a cycle boundary a restarting tween shows
    // its end value 1, not the 0 of the next cycle. An even number of yoyo cycles ends at 0, an
    // odd number at 1.
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected;  // after each 0.5 s step of a 1 s tween 0 -> 1
    };
    const Case cases[] = {
        {LoopType::Restart, 2, {0.5f, 1.0f, 0.5f, 1.0f, 1.0f}},
        {LoopType::Yoyo, 2, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
        {LoopType::Yoyo, 3, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
    };
    for (const auto& c : cases) {
        TweenManager::Init();
        // The start value lies outside the tween's range, so a setter that was not called would
        // show up in the comparison.
        float v = -1.0f;
        int completions = 0;
        TweenManager::FromTo([&](float x) { v = x; }, 0.0f, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completions; });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Step(0.5);
            seen.push_back(v);
        }
        // Exact comparison works because the half-second steps and the expected values are all
        // exact in binary.
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessLoopNeverCompletesUntilCompletedByHand) {
    int completions = 0;
    Tween t = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // Thirty half-second steps make 15 full cycles, so the next cycle, the sixteenth, runs
    // backward.
    Step(0.5, 30);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(t.IsActive());
    Step(0.5);  // 15.5 s: in a backward cycle
    t.Complete();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(value, 0.0f);  // the end of the backward cycle it was in
}

TEST_F(TweenTest, KillSilencesAndKillWithCompletionJumpsToTheEnd) {
    int silent = 0;
    int completed = 0;
    float other = 0.0f;
    Tween a = FloatTo(1.0f, 1.0f).OnComplete([&] { ++silent; });
    Tween b = TweenManager::FromTo([&](float v) { other = v; }, 0.0f, 5.0f, 1.0f).OnComplete([&] { ++completed; });
    Step(0.25);
    const float frozen = value;
    // A plain Kill leaves the value where it was and skips the completion hook, while Kill(true)
    // writes the end value and runs the hook.
    a.Kill();
    b.Kill(true);
    Step(1.0, 2);
    EXPECT_EQ(silent, 0);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(other, 5.0f);
    EXPECT_FALSE(a.IsActive());
    // Handles to ended tweens are inert, even after their slots are reused.
    Tween c = FloatTo(3.0f, 1.0f);
    // The chained calls on the ended handle must neither run a hook nor reach c, which would lose
    // its active state if Kill(true) were applied to it.
    a.SetDelay(5.0f).OnComplete([&] { ++silent; }).Kill(true);
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(silent, 0);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweensWithoutTheirCompletions) {
    int disposedCompletions = 0;
    int otherCompletions = 0;
    // The counters' addresses serve as distinct identities for the targets.
    const TargetId disposed = TargetIdOf(&disposedCompletions);
    const TargetId other = TargetIdOf(&otherCompletions);
    FloatTo(1.0f, 1.0f).SetTarget(disposed).OnComplete([&] { ++disposedCompletions; });
    TweenManager::FromTo([](float) {}, 0.0f, 1.0f, 2.0f).SetTarget(disposed).OnComplete([&] { ++disposedCompletions; });
    TweenManager::FromTo([](float) {}, 0.0f, 1.0f, 1.0f).SetTarget(other).OnComplete([&] { ++otherCompletions; });
    Step(0.5);
    EXPECT_TRUE(TweenManager::IsTweening(disposed));
    // Both tweens of this target end although their durations differ, and the return value counts
    // them. The other target's tween runs on and completes.
    EXPECT_EQ(TweenManager::Kill(disposed), 2);
    EXPECT_FALSE(TweenManager::IsTweening(disposed));
    Step(1.0, 3);
    EXPECT_EQ(disposedCompletions, 0);
    EXPECT_EQ(otherCompletions, 1);
    EXPECT_EQ(TweenManager::Kill(kNoTarget), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensWhileTheManagerUpdates) {
    std::vector<std::string> order;
    // This tween is created first and so steps first, which is why its single step is logged
    // before the other's completion kills it.
    Tween second = TweenManager::FromTo([&](float) { order.push_back("second step"); }, 0.0f, 1.0f, 1.0f);
    FloatTo(1.0f, 0.5f).OnComplete([&] {
        order.push_back("first done");
        second.Kill();
        // A tween made now starts with the next update.
        TweenManager::FromTo([&](float) { order.push_back("third step"); }, 0.0f, 1.0f, 0.5f);
    });
    Step(0.5);
    // The tween made in the callback lasts 0.5, so this one update takes it from start to end and
    // logs a single step.
    Step(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"second step", "first done", "third step"}));
}

TEST_F(TweenTest, CompletingFromInsideItsOwnUpdateEndsItOnce) {
    int completions = 0;
    // The handle is declared before the assignment because the update hook captures it by
    // reference; the hook first runs in Step, when t already refers to the tween.
    Tween t;
    t = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { t.Complete(); }).OnComplete([&] { ++completions; });
    // At 0.25 the hook completes the tween, so the value jumps to 1.0 and the completion hook runs
    // once, not again when the interrupted update resumes.
    Step(0.25);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheOthersRunOn) {
    std::vector<std::string> logged;
    const int token = plat::engine::Debug::AddLogMessageReceivedThreaded(
        [&](const std::string& message, const std::string&, plat::engine::LogType type) {
            if (type == plat::engine::LogType::Exception) logged.push_back(message);
        });
    int completions = 0;
    // The setter throws on the only step, yet the completion hook still runs and throws in turn,
    // so two exceptions are logged in that order.
    TweenManager::FromTo([](float) { throw std::runtime_error("setter failed"); }, 0.0f, 1.0f, 0.5f)
        .OnComplete([] { throw std::runtime_error("completion failed"); });
    FloatTo(1.0f, 0.5f).OnComplete([&] { ++completions; });
    Step(0.5);
    // The listener writes to a local vector, so it is removed before the checks, ahead of the
    // early return a failed ASSERT_EQ causes. That assertion also guards the indexing below it.
    plat::engine::Debug::RemoveLogMessageReceivedThreaded(token);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 1.0f);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("setter failed"), std::string::npos);
    EXPECT_NE(logged[1].find("completion failed"), std::string::npos);
}

TEST_F(TweenTest, CapacityIsSetAndGrowsWhenMoreTweensRunThanItHolds) {
    TweenManager::SetCapacity(1000, 100);
    EXPECT_EQ(TweenManager::TweenCapacity(), 1000);
    EXPECT_EQ(TweenManager::SequenceCapacity(), 100);

    // Room for 4 tweens and 1 sequence is then exceeded by 10 and 2. The checks use at least,
    // since the size of each growth step is not part of what is tested.
    TweenManager::SetCapacity(4, 1);
    std::vector<float> values(10, 0.0f);
    for (std::size_t i = 0; i < values.size(); ++i)
        TweenManager::FromTo([&values, i](float v) { values[i] = v; }, 0.0f, 1.0f, 1.0f);
    TweenManager::CreateSequence();
    TweenManager::CreateSequence();
    EXPECT_GE(TweenManager::TweenCapacity(), 10);
    EXPECT_GE(TweenManager::SequenceCapacity(), 2);
    EXPECT_EQ(TweenManager::ActiveTweens(), 10);
    Step(1.0);
    for (float v : values) EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(TweenManager::ActiveTweens(), 0);
}

TEST_F(TweenTest, PathTweenMovesAlongThePathAndEndsOnItsLastPoint) {
    auto path = std::make_shared<SplinePath>(std::vector<Vector3>{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
    // The position starts off the path, so the checks below can pass only if the setter has been
    // called.
    Vector3 at{-1, -1, -1};
    int arrivals = 0;
    TweenManager::ToPath(path, [&](const Vector3& p) { at = p; }, 0.6f).SetEase(Ease::Linear).OnComplete([&] {
        ++arrivals;
    });
    // With linear easing, half of the 0.6 seconds is fraction 0.5 of the path's length. The end is
    // compared exactly, as the tween must land on the last point itself.
    Step(0.3);
    const Vector3 half = path->PointAtFraction(0.5f);
    EXPECT_NEAR(at.x, half.x, 1e-3f);
    EXPECT_NEAR(at.y, half.y, 1e-3f);
    Step(0.3);
    EXPECT_EQ(at, (Vector3{100, 100, 0}));
    EXPECT_EQ(arrivals, 1);
}
