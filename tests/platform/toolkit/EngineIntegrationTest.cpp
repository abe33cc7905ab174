/*
 * Runs the toolkit under the real engine loop instead of stepping it directly. EngineBridge
 * connects the two, so one engine frame carries screen size, queued pointer events and time to the
 * root, the stage and the timers. A virtual clock stands in for the real one, which makes the
 * elapsed time exact. The other tests cover the tween engine's link to disposed objects and a
 * package loaded from engine bundles.
 */
#include <fstream>
#include <iterator>

#include "ToolkitFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/BundleContainer.h"
#include "platform/toolkit/BundleAssetSource.h"
#include "platform/toolkit/EngineBridge.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/Stage.h"
#include "platform/toolkit/Timers.h"
#include "platform/tween/TweenManager.h"

using namespace plat::toolkit;
namespace engine = plat::engine;

namespace {

class EngineToolkitTest : public ToolkitTest {
protected:
    // The engine and its input are reset before the bridge attaches, so no state from an earlier
    // test reaches the first frame.
    void SetUp() override {
        ToolkitTest::SetUp();
        engine::Engine::Reset();
        engine::Input::Reset();
        // The virtual clock starts 20000 days after the clock's epoch, a fixed point that does not
        // depend on when the test runs.
        engine::Time::UseVirtualClock(engine::Time::WallClock::time_point{} + std::chrono::hours(24 * 20000));
        EngineBridge::Attach();
    }
    // Takes things down in reverse: the bridge detaches before the engine it is attached to is
    // reset, and the toolkit goes last.
    void TearDown() override {
        EngineBridge::Detach();
        engine::Engine::Reset();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::Time::UseRealClock();
        ToolkitTest::TearDown();
    }
    // Moves the clock and passes the same step to the frame, so both kinds of time agree. The
    // default is a sixtieth of a second.
    static void EngineFrame(double seconds = 1.0 / 60) {
        engine::Time::AdvanceVirtual(seconds);
        engine::Engine::RunFrame(seconds);
    }
    // Takes y measured from the top and turns it into the engine's y from the bottom: at height
    // 960, 100 becomes 860. The event is only queued, so it has no effect before the next
    // EngineFrame.
    static void Pointer(engine::PointerEventKind kind, float x, float yDown) {
        engine::Input::QueuePointerEvent({kind, {x, static_cast<float>(engine::Screen::height()) - yDown}, 0});
    }
};

// Gives an empty vector when the file can't be opened, as the stream is then at its end from the
// start.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The engine's frame runs the UI: the screen size reaches the root, the engine's pointer (y up) becomes
// stage events (y down), and the UI's timers advance on the frame's game time.
TEST_F(EngineToolkitTest, EngineFramesDriveTheStageAndTheUiClock) {
    engine::Screen::SetSize(540, 960);
    auto button = std::make_shared<GButton>();
    button->SetXY(100, 100);
    button->SetSize(200, 200);
    GRoot::inst().AddChild(button);
    int clicks = 0;
    button->onClick.Add([&](EventContext&) { ++clicks; });
    int ticks = 0;
    Timers::inst().Add(0.1f, 3, [&] { ++ticks; });

    EngineFrame();
    // The screen is 540 wide against a design width of 1080, hence 0.5.
    EXPECT_FLOAT_EQ(GRoot::inst().contentScaleFactor(), 0.5f);
    Pointer(engine::PointerEventKind::Down, 100, 100);  // screen pixels: UI (200, 200)
    EngineFrame();
    EXPECT_TRUE(Stage::inst().isTouchOnUI());
    Pointer(engine::PointerEventKind::Up, 100, 100);
    EngineFrame();
    EXPECT_EQ(clicks, 1);

    Pointer(engine::PointerEventKind::Move, 10, 10);
    EngineFrame();
    EXPECT_FALSE(Stage::inst().isTouchOnUI());
    // Sixty frames make a full second, far more than the 0.3 the three ticks need, so the count
    // also shows that the timer stops after its third.
    for (int i = 0; i < 60; ++i) EngineFrame();
    EXPECT_EQ(ticks, 3);
}

// Game code tweening a UI object through the tween engine names the object as the tween's target; the
// object's disposal ends those tweens silently, as it does the toolkit's own.
TEST_F(EngineToolkitTest, DisposalEndsTheTweenEnginesTweensOfTheObject) {
    plat::tween::TweenManager::Init();
    auto mark = std::make_shared<GGraph>();
    GRoot::inst().AddChild(mark);
    bool completed = false;
    plat::tween::TweenManager::To([&] { return mark->alpha(); }, [&](float a) { mark->SetAlpha(a); }, 0.0f, 0.5f)
        .SetTarget(mark->tweenTarget())
        .OnComplete([&] { completed = true; });
    // 0.1 of the 0.5 seconds, so the tween is still running when the object is disposed.
    plat::tween::TweenManager::Update(0.1);
    EXPECT_TRUE(plat::tween::TweenManager::IsTweening(mark->tweenTarget()));
    mark->Dispose();
    EXPECT_FALSE(plat::tween::TweenManager::IsTweening(mark->tweenTarget()));
    // A full second would carry a surviving tween past its end and call OnComplete.
    plat::tween::TweenManager::Update(1.0);
    EXPECT_FALSE(completed);
}

// A package added from the two engine bundles of its folder, as the package manager does it.
TEST_F(EngineToolkitTest, PackageFromEngineBundlesShowsTheBundlesTexture) {
    AddTestPackage();
    // The package is dropped again so that the one found below can only come from the bundles; the
    // compiled files are still read from disk.
    UIPackage::RemoveAllPackages();
    const auto description = ReadBytes(compiledDir_ / "TestPanel.uipkg");
    const auto png = ReadBytes(compiledDir_ / "icon.png");
    engine::BundleEntry text;
    text.Kind = engine::AssetKind::Text;
    text.Name = "TestPanel.uipkg";
    text.Data = description;
    engine::BundleEntry texture;
    texture.Kind = engine::AssetKind::Texture;
    texture.Name = "icon.png";
    texture.Width = 40;
    texture.Height = 30;
    texture.Data = png;
    auto descBundle = engine::AssetBundle::LoadFromMemory(engine::BundleContainer::Write({text}), "testpanel_uidesc.ab");
    auto resBundle = engine::AssetBundle::LoadFromMemory(engine::BundleContainer::Write({texture}), "testpanel_uires.ab");
    ASSERT_TRUE(descBundle && resBundle);

    auto package = UIPackage::AddPackage(std::make_shared<BundleAssetSource>(descBundle),
                                         std::make_shared<BundleAssetSource>(resBundle), "TestPanel");
    ASSERT_TRUE(package);
    package->assetPath = "testpanel_uires.ab";
    auto image = CastObject<GImage>(UIObjectFactory::CreateObjectFromURL("ui://TestPanel/icon"));
    ASSERT_TRUE(image);
    const auto tex = image->texture.LoadTexture();
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width, 40);
    // The byte count equals that of the PNG file, so the source hands over the encoded image and
    // not decoded pixels.
    EXPECT_EQ(image->texture.LoadBytes()->size(), png.size());
    descBundle->Unload(true);
    resBundle->Unload(true);
}
