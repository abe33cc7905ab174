/*
 * Exercises transitions and tweens through their whole life: hooks and completion, restart, stop,
 * kill, and disposal of the objects they act on. Frames moves them forward, and the callbacks
 * leave their traces in local counters and flags. Those locals are captured by reference and must
 * outlive the frames that may call back. Most panels here are never added to the root, so a
 * transition runs without being on stage.
 */
#include "ToolkitFixture.h"
#include "platform/engine/Exceptions.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GTween.h"
#include "platform/toolkit/Transition.h"

using namespace plat::toolkit;

namespace {

// Records what happened at which frame time.
struct Timeline {
    std::vector<std::pair<std::string, float>> events;
    float now = 0;
    // Stamps the event with whatever time the test last stored, so the time must be set before the
    // frame runs.
    void Mark(const std::string& what) { events.emplace_back(what, now); }
};

}  // namespace

TEST_F(ToolkitTest, TransitionRunsHooksAtTheirLabelsThenCompletes) {
    AddTestPackage();
    auto panel = CastObject<GComponent>(UIObjectFactory::CreateObject("TestPanel", "Panel"));
    auto show = panel->GetTransition("show");
    ASSERT_TRUE(show);
    EXPECT_FLOAT_EQ(show->totalDuration(), 0.5f);
    Timeline timeline;
    show->SetHook("Enter", [&] { timeline.Mark("Enter"); });
    show->SetHook("Grow", [&] { timeline.Mark("Grow"); });
    show->SetHook("Exit", [] {});
    // The unknown label "Exit" is logged through the error log the fixture collects, and SetHook
    // returns normally.
    EXPECT_EQ(errors.size(), 1u) << "a hook on a label the transition lacks is reported";

    show->Play([&] { timeline.Mark("done"); });
    const float dt = 0.05f;
    // Twelve frames make 0.6 s, a little more than the transition's 0.5 s. Enter falls on frame 4,
    // Grow on frame 6 and the completion on frame 10.
    for (int i = 1; i <= 12; ++i) {
        timeline.now = static_cast<float>(i) * dt;
        Frames(1, dt);
    }
    ASSERT_EQ(timeline.events.size(), 3u);
    EXPECT_EQ(timeline.events[0].first, "Enter");
    EXPECT_NEAR(timeline.events[0].second, 0.20f, 1e-4) << "on the first frame at or after 0.2 s";
    EXPECT_EQ(timeline.events[1].first, "Grow");
    EXPECT_NEAR(timeline.events[1].second, 0.30f, 1e-4);
    EXPECT_EQ(timeline.events[2].first, "done");
    EXPECT_NEAR(timeline.events[2].second, 0.50f, 1e-4);
    EXPECT_FALSE(show->playing());

    // End values hold after the run.
    EXPECT_FLOAT_EQ(panel->GetChild("bg")->alpha(), 1.0f);
    EXPECT_EQ(panel->GetChild("caption")->size(), (plat::engine::Vector2{600, 80}));
}

TEST_F(ToolkitTest, TransitionTweensInBetweenAndReplaysFromItsCompletion) {
    AddTestPackage();
    auto panel = CastObject<GComponent>(UIObjectFactory::CreateObject("TestPanel", "Panel"));
    auto show = panel->GetTransition("show");
    auto bg = panel->GetChild("bg");
    show->Play();
    Frames(2, 0.1f);
    EXPECT_NEAR(bg->alpha(), 0.5f, 1e-4) << "linear alpha 0 -> 1 over 0.4 s, at 0.2 s";

    // A transition restarted from its own completion loops (the pre-interstitial popup's spinner does so).
    int runs = 0;
    // A std::function rather than auto, because the lambda has to name itself to pass itself on.
    // It is captured by reference, so it must stay alive until the last run ends.
    std::function<void()> again = [&] {
        ++runs;
        if (runs < 3) show->Play(again);
    };
    // The first run is still at 0.2 s here, so this also starts over a transition in progress.
    show->Play(again);
    // 40 frames last 2 s, and three runs of 0.5 s need 1.5 s.
    Frames(40, 0.05f);
    EXPECT_EQ(runs, 3);

    // Stop with processCallback runs the completion once; without it, never.
    int stops = 0;
    show->Play([&] { ++stops; });
    // The second argument is the one that decides whether the completion runs.
    show->Stop(true, true);
    show->Play([&] { ++stops; });
    show->Stop(false, false);
    // Waits 1 s, twice the transition's length, so a completion that survived the second Stop
    // would have been counted.
    Frames(20, 0.05f);
    EXPECT_EQ(stops, 1);
}

TEST_F(ToolkitTest, DisposingSilencesTweensAndTransitionsOfTheObject) {
    AddTestPackage();
    auto panel = CastObject<GComponent>(UIObjectFactory::CreateObject("TestPanel", "Panel"));
    GRoot::inst().AddChild(panel);
    auto caption = panel->GetChild("caption");
    int completions = 0;
    int updates = 0;
    caption->TweenMove({0, 0}, 1.0f).OnUpdate([&](GTweener&) { ++updates; }).OnComplete([&](GTweener&) { ++completions; });
    panel->GetTransition("show")->Play([&] { ++completions; });
    panel->GetTransition("show")->SetHook("Grow", [&] { ++completions; });
    auto other = std::make_shared<GGraph>();
    // The control: it shows that the frames after the disposal still complete live tweens, so the
    // silence of the others means something.
    other->TweenFade(0, 0.1f).OnComplete([&](GTweener&) { ++completions; });  // an object not disposed

    Frames(1, 0.05f);
    // Updates may already have run in the first frame, so the count is compared with this value
    // rather than with 0.
    const int updatesBefore = updates;
    panel->Dispose();
    EXPECT_TRUE(caption->isDisposed()) << "children go with their parent";
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(GRoot::inst().numChildren(), 0);
    // 2 s is longer than the move's 1 s, the transition's 0.5 s and the fade's 0.1 s, so each had
    // time to complete.
    Frames(40, 0.05f);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completions, 1) << "only the tween of the live object completes";
    EXPECT_EQ(GTween::runningCount(), 0);
    panel->Dispose();  // twice is harmless
}

TEST_F(ToolkitTest, TweenKillWithCompletionAppliesTheEndValue) {
    auto g = std::make_shared<GGraph>();
    g->SetSize(1500, 1500);
    bool done = false;
    g->TweenResize({200, 200}, 1.0f).SetEase(EaseType::Linear).OnComplete([&](GTweener&) { done = true; });
    Frames(1, 0.5f);
    // Halfway on a linear ease: 1500 + (200 - 1500) * 0.5 = 850.
    EXPECT_EQ(g->size(), (plat::engine::Vector2{850, 850}));
    // Passing true jumps to the end value and runs the completion; both are checked below.
    GTween::Kill(g.get(), true);
    EXPECT_TRUE(done);
    EXPECT_EQ(g->size(), (plat::engine::Vector2{200, 200}));
}

// Screens keep transitions and controllers in fields; the component may go first.
TEST_F(ToolkitTest, TransitionAndControllerOutlivingTheirComponentStayInert) {
    AddTestPackage();
    std::shared_ptr<Transition> show;
    std::shared_ptr<Controller> page;
    {
        auto panel = CastObject<GComponent>(UIObjectFactory::CreateObject("TestPanel", "Panel"));
        show = panel->GetTransition("show");
        page = panel->GetController("page");
        // Left running on purpose, so the component goes away in the middle of the transition.
        show->Play();
    }
    Frames(20, 0.05f);
    bool done = false;
    // Playing without a component neither runs nor calls the completion, so a caller waiting for
    // that callback gets none.
    show->Play([&] { done = true; });
    Frames(20, 0.05f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(show->playing());
    // The controller keeps its own index and still accepts a new one, though there is no component
    // left to show it.
    page->SetSelectedIndex(1);
    EXPECT_EQ(page->selectedIndex(), 1);
}
