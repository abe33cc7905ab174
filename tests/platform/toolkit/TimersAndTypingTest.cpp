/*
 * Drives time-based parts of the toolkit with hand-made frames and checks their state after known
 * amounts of time. Nothing depends on the real clock: Frames advances the shared root, and timers,
 * tweens and skeleton loaders move with it. Expected values therefore follow from the frame count
 * times the step.
 */
#include "ToolkitFixture.h"
#include <fstream>
#include <iterator>

#include "platform/skeleton/SkeletonJsonReader.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GLoader3D.h"
#include "platform/toolkit/GPath.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/GTweener.h"
#include "platform/toolkit/Timers.h"
#include "platform/toolkit/TypingEffect.h"

using namespace plat::toolkit;

// The story's typing: a UI timer every 0.05 s prints one character and removes itself when the text is out.
TEST_F(ToolkitTest, TypewriterDrivenByAUiTimerShowsOneCharacterPerStep) {
    auto field = std::make_shared<GTextField>();
    field->SetText("h\xC3\xA9llo\nyou");  // the é is two bytes, one character
    TypingEffect typing(field);
    typing.Start();
    EXPECT_EQ(field->displayText(), "");
    bool finished = false;
    int timer = 0;
    // The callback captures the variable, not its value, and reads the id when it fires, after Add
    // has returned and assigned it. A repeat count of 0 keeps the timer running until it is
    // removed.
    timer = Timers::inst().Add(0.05f, 0, [&] {
        if (!typing.Print()) {
            Timers::inst().Remove(timer);
            finished = true;
        }
    });
    Frames(2, 0.05f);
    EXPECT_EQ(field->displayText(), "h\xC3\xA9");
    Frames(3, 0.05f);
    EXPECT_EQ(field->displayText(), "h\xC3\xA9llo");
    // More frames than needed: four characters are left, and a later Print has to return false
    // before the timer removes itself.
    Frames(20, 0.05f);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(Timers::inst().Exists(timer));
    EXPECT_EQ(field->displayText(), "h\xC3\xA9llo\nyou");
    // Counts characters, not bytes: five in the first line, the line break, and three in the
    // second.
    EXPECT_EQ(field->characterCount(), 9);
    field->singleLine = true;
    EXPECT_EQ(field->displayText(), "h\xC3\xA9llo you");
}

TEST_F(ToolkitTest, TimersRepeatTheirCountAndFireAtMostOncePerFrame) {
    int fast = 0, counted = 0;
    // Due 50 times within each 0.05 s frame, yet it fires once per frame, so ten frames give 10.
    Timers::inst().Add(0.001f, 0, [&] { ++fast; });
    // Ten frames last 0.5 s, enough for five periods of 0.1 s; the count of 2 ends it early.
    Timers::inst().Add(0.1f, 2, [&] { ++counted; });
    const int removed = Timers::inst().Add(0.1f, 0, [&] { ADD_FAILURE() << "removed before it fired"; });
    Timers::inst().Remove(removed);
    Frames(10, 0.05f);
    EXPECT_EQ(fast, 10);
    EXPECT_EQ(counted, 2);
}

// The modal mask keeps the root's size through a size relation.
TEST_F(ToolkitTest, SizeRelationFollowsItsTargetUntilDisposed) {
    auto& root = GRoot::inst();
    auto mask = std::make_shared<GGraph>();
    mask->DrawRect(root.width(), root.height(), 0, plat::engine::Color::white(), plat::engine::Color{0, 0, 0, 0.9f});
    mask->AddRelation(root, RelationType::Size);
    root.AddChild(mask);
    // The mask was drawn at the old size, so only the relation can bring it to the new one.
    root.SetScreenSize(1080, 2340);
    EXPECT_EQ(mask->size(), (plat::engine::Vector2{1080, 2340}));
    mask->Dispose();
    root.SetScreenSize(1080, 1920);
    EXPECT_EQ(mask->size(), (plat::engine::Vector2{1080, 2340})) << "a disposed object no longer follows";
}

// The coin flight's path: through every point, evenly in time.
TEST_F(ToolkitTest, ObjectMovesAlongASplinePathThroughItsPoints) {
    auto coin = std::make_shared<GGraph>();
    auto path = std::make_shared<GPath>(std::vector<plat::engine::Vector2>{{0, 0}, {150, 150}, {300, 0}, {600, -400}});
    EXPECT_EQ(path->PointAt(0), (plat::engine::Vector2{0, 0}));
    EXPECT_NEAR(path->PointAt(1).x, 600, 1e-3);
    bool arrived = false;
    coin->TweenMoveOnPath(path, 0.6f).SetEase(EaseType::Linear).OnComplete([&](GTweener&) { arrived = true; });
    // Half of the 0.6 s with a linear ease: the coin must be past the second point, at x 150, but
    // not yet at the end.
    Frames(1, 0.3f);
    EXPECT_FALSE(arrived);
    EXPECT_GT(coin->x(), 150);
    Frames(1, 0.3f);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(coin->x(), 600, 1e-3);
    EXPECT_NEAR(coin->y(), -400, 1e-3);
}

// A skeleton loader plays its animation with the UI step while it is on stage, and stops with disposal.
TEST_F(ToolkitTest, SkeletonLoaderAdvancesOnStageOnly) {
    std::ifstream in(std::filesystem::path(SEEKPIX_SOURCE_DIR) / "content/skeletons/tap_effect.json");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto loader = std::make_shared<GLoader3D>();
    loader->SetSkeleton(plat::skeleton::SkeletonJsonReader::Read(json, "tap_effect.json"), "idle", true);
    ASSERT_TRUE(loader->content());
    // Looks the content up anew on each call. It must not be called after Dispose, when the
    // content is null.
    auto trackTime = [&] { return loader->content()->State().GetCurrent(0)->trackTime; };
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(trackTime(), 0.0f) << "not on stage";
    GRoot::inst().AddChild(loader);
    Frames(3, 0.1f);
    EXPECT_NEAR(trackTime(), 0.3f, 1e-4);
    // Pausing leaves the loader on stage, so the unchanged time below is due to this flag.
    loader->playing = false;
    Frames(3, 0.1f);
    EXPECT_NEAR(trackTime(), 0.3f, 1e-4);
    loader->Dispose();
    EXPECT_EQ(loader->content(), nullptr);
    // One more frame after disposal shows that the UI step runs without the loader's content.
    Frames(1, 0.1f);
}
