/*
 * Drives sequences with chosen time steps and checks the order of their callbacks and the values
 * their nested tweens write. Hooks made by Logged and Mark append names to one shared log, so
 * comparing it with an expected vector checks both what ran and in which order. A test builds a
 * sequence, advances the static TweenManager through Step, then compares the log or the values,
 * clearing the log between phases. Because the manager's state is shared between tests, the
 * fixture calls Init before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/tween/TweenManager.h"

using namespace plat::tween;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::Init(); }
    void TearDown() override { TweenManager::Init(); }
    static void Step(double dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) TweenManager::Update(dt);
    }

    std::vector<std::string> log;
    // The setter does nothing, since only the start and end hooks matter here. Both hooks capture
    // this, so they must not run after the fixture is destroyed.
    Tween Logged(const std::string& name, float duration) {
        return TweenManager::FromTo([](float) {}, 0.0f, 1.0f, duration)
            .OnStart([this, name] { log.push_back(name + " start"); })
            .OnComplete([this, name] { log.push_back(name + " end"); });
    }
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { log.push_back(name); };
    }
};

}  // namespace

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksRunInTimeOrder) {
    Sequence s = TweenManager::CreateSequence();
    // Item a fills 0 to 0.5 and b joins it at 0. The appended callback and c both sit at 0.5,
    // where a ends, and c runs to 1.0. The Insert calls take absolute times and leave the length
    // at 1.0.
    s.Append(Logged("a", 0.5f))
        .Join(Logged("b", 0.25f))
        .AppendCallback(Mark("after a"))
        .Append(Logged("c", 0.5f))
        .InsertCallback(0.25f, Mark("at 0.25"))
        .Insert(0.0f, Logged("d", 0.0f))
        .OnComplete(Mark("sequence end"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Step(0.25);
    // Each item is brought to the new time in turn, in the order of their start times.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "b end", "d start", "d end", "at 0.25"}));
    log.clear();
    // Time reaches 0.5: a, the earliest item, ends first, then the callback appended before c
    // runs, and c starts at that same instant.
    Step(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"a end", "after a", "c start"}));
    log.clear();
    Step(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"c end", "sequence end"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(TweenManager::ActiveTweens(), 0);
}

TEST_F(SequenceTest, NestedTweensHoldTheirValuesAndALaterTweenOfTheSamePropertyWins) {
    float y = 0.0f;
    auto setY = [&](float v) { y = v; };
    Sequence s = TweenManager::CreateSequence();
    // The first tween covers 0 to 1, the interval 1 to 2 and the last tween 2 to 3, so the first
    // three steps land at 0.5, 1.5 and 2.5.
    s.Append(TweenManager::FromTo(setY, 0.0f, 10.0f, 1.0f).SetEase(Ease::Linear))
        .AppendInterval(1.0f)
        .Append(TweenManager::FromTo(setY, 10.0f, -5.0f, 1.0f).SetEase(Ease::Linear));
    Step(0.5);
    EXPECT_FLOAT_EQ(y, 5.0f);
    Step(1.0);  // inside the interval
    EXPECT_FLOAT_EQ(y, 10.0f);
    // At 2.5 the last tween is half way from 10 to -5, which is 2.5. The finished first tween
    // shares the setter and must not write its 10 over that.
    Step(1.0);
    EXPECT_FLOAT_EQ(y, 2.5f);
    Step(5.0);  // a long frame runs everything to the end
    EXPECT_FLOAT_EQ(y, -5.0f);
}

TEST_F(SequenceTest, RestartLoopsRewindAndYoyoRunsCallbacksBackwards) {
    float x = 0.0f;
    Sequence restart = TweenManager::CreateSequence();
    restart.Append(TweenManager::FromTo([&](float v) { x = v; }, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear))
        .InsertCallback(0.5f, Mark("half"))
        .SetLoops(2, LoopType::Restart);
    Step(0.75);
    EXPECT_FLOAT_EQ(x, 0.75f);
    Step(0.5);  // into the second cycle
    EXPECT_FLOAT_EQ(x, 0.25f);
    // Time goes from 1.25 past the end at 2.0, so the second cycle's callback at 1.5 runs and x
    // stays at the end value.
    Step(1.0);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"half", "half"}));
    EXPECT_FALSE(restart.IsActive());

    log.clear();
    float z = 0.0f;
    Sequence yoyo = TweenManager::CreateSequence();
    yoyo.Append(TweenManager::FromTo([&](float v) { z = v; }, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, Mark("quarter"))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Mark("done"));
    Step(0.5);
    Step(1.0);  // 1.5: half way back
    EXPECT_FLOAT_EQ(z, 0.5f);
    // The backward cycle meets the callback at 1.75, which mirrors 0.25, so this step crosses it
    // before the sequence ends at 2.0.
    Step(0.5);
    EXPECT_FLOAT_EQ(z, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"quarter", "quarter", "done"}));
}

TEST_F(SequenceTest, KillingASequenceSilencesItsItemsAndCompletingRunsTheRestInOrder) {
    Sequence killed = TweenManager::CreateSequence();
    Tween inner = Logged("inner", 1.0f);
    killed.Append(inner).AppendCallback(Mark("never")).OnComplete(Mark("never either"));
    Step(0.5);
    // Killing the sequence also ends the tween inside it, so the two further seconds add neither
    // its end hook nor the sequence's callbacks to the log.
    killed.Kill();
    EXPECT_FALSE(inner.IsActive());
    Step(1.0, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"inner start"}));

    log.clear();
    Sequence completed = TweenManager::CreateSequence();
    completed.Append(Logged("x", 1.0f)).AppendCallback(Mark("cb")).Append(Logged("y", 1.0f)).OnComplete(Mark("end"));
    Step(0.5);
    // Completing at 0.5 plays what is left in order, including the start of y, which was not due
    // until 1.0.
    completed.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"x start", "x end", "cb", "y start", "y end", "end"}));
    EXPECT_EQ(TweenManager::ActiveTweens(), 0);
    EXPECT_EQ(TweenManager::ActiveSequences(), 0);
}

TEST_F(SequenceTest, KillByTargetStopsANestedTweenOfThatTargetOnly) {
    int ownerAlive = 1;
    float disposedValue = 0.0f;
    float keptValue = 0.0f;
    Sequence s = TweenManager::CreateSequence();
    s.Append(TweenManager::FromTo([&](float v) { disposedValue = v; }, 0.0f, 1.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .SetTarget(TargetIdOf(&ownerAlive)))
        .Join(TweenManager::FromTo([&](float v) { keptValue = v; }, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear))
        .OnComplete(Mark("end"));
    Step(0.5);
    // One tween carries this target, so the count is 1. Its value freezes at 0.5 while the joined
    // tween and the sequence run on to 1.0 and complete.
    EXPECT_EQ(TweenManager::Kill(TargetIdOf(&ownerAlive)), 1);
    Step(0.5);
    EXPECT_FLOAT_EQ(disposedValue, 0.5f);
    EXPECT_FLOAT_EQ(keptValue, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

TEST_F(SequenceTest, BadItemsAreRejected) {
    using plat::engine::ArgumentException;
    using plat::engine::InvalidStateException;
    Tween running = Logged("running", 1.0f);
    // This step sets the tween running, and a tween already under way cannot be appended.
    Step(0.1);
    Sequence s = TweenManager::CreateSequence();
    EXPECT_THROW(s.Append(running), ArgumentException);
    Tween endless = Logged("endless", 1.0f).SetLoops(-1);
    EXPECT_THROW(s.Append(endless), ArgumentException);
    // Once s holds this tween, a second sequence must refuse it and its delay can no longer be
    // changed.
    Tween nested = Logged("nested", 1.0f);
    s.Append(nested);
    EXPECT_THROW(TweenManager::CreateSequence().Append(nested), ArgumentException);
    EXPECT_THROW(nested.SetDelay(1.0f), InvalidStateException);
    EXPECT_THROW(s.Insert(-1.0f, Logged("early", 1.0f)), ArgumentException);
    // This update starts s, after which it accepts no further items.
    Step(0.1);
    EXPECT_THROW(s.AppendCallback(Mark("late")), InvalidStateException);
}

TEST_F(SequenceTest, AnEmptySequenceCompletesOnItsFirstUpdate) {
    Sequence s = TweenManager::CreateSequence();
    s.OnStart(Mark("start")).OnComplete(Mark("end")).InsertCallback(0.0f, Mark("at 0"));
    // The sequence has zero length, so a step of zero is enough to start it, run the callback at 0
    // and complete it.
    Step(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "at 0", "end"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ACallbackMayEndItsOwnSequence) {
    // A hook that disposes the view its transition belongs to ends the sequence from inside it.
    Sequence silenced = TweenManager::CreateSequence();
    silenced.Append(Logged("first", 0.5f))
        .AppendCallback([&] {
            log.push_back("hook");
            silenced.Kill();
        })
        .Append(Logged("second", 0.5f))
        .OnComplete(Mark("never"));
    // One step spans both tweens, so the second would run in this same update if the kill inside
    // the hook did not take effect at once.
    Step(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"first start", "first end", "hook"}));
    EXPECT_FALSE(silenced.IsActive());

    log.clear();
    Sequence completed = TweenManager::CreateSequence();
    // The hook sits at time 0, so the 0.1 step reaches it, and the Complete call inside carries
    // the remaining 2 seconds to their end within that update. The lambda holds the handle by
    // reference, so the variable must outlive the step.
    completed.AppendCallback([&] {
                 log.push_back("hook");
                 completed.Complete();
             })
        .Append(Logged("rest", 2.0f))
        .OnComplete(Mark("end"));
    Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"hook", "rest start", "rest end", "end"}));
    EXPECT_FALSE(completed.IsActive());
    // A further update must add nothing, which shows that the completion ran once although it was
    // triggered from inside the sequence.
    Step(1.0);
    EXPECT_EQ(log.size(), 4u);
}
