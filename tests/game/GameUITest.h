#pragma once
// Screens of the game over the real UI packages and tables, on the virtual clock: Step moves the wall clock
// and runs the engine's frame (components), the timer tick and the UI step, as the launcher and the engine
// do each frame. Tap sends a real press and release through the stage.
#include <chrono>

#include "core/assets/AssetBundleManager.h"
#include "core/timers/TimerUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/Stage.h"
#include "support/ui/UITestEnvironment.h"
#include "ui/UIManager.h"

namespace gametest {

class GameUITest : public uitest::UILayerTest {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    void SetUp() override {
        UILayerTest::SetUp();
        plat::engine::Time::UseVirtualClock(plat::engine::Time::WallClock::time_point{} + std::chrono::hours(24 * 20000));
        seekpix::AssetBundleManager::Instance().Init();
        seekpix::UIManager::Instance().Init();
    }

    // Frames of FrameSeconds until at least `seconds` have passed.
    static void Step(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += FrameSeconds) Frame(FrameSeconds);
    }
    static void Tap(float x, float y) {
        auto& stage = plat::toolkit::Stage::inst();
        stage.DispatchPointer(plat::toolkit::Stage::PointerAction::Down, {x, y});
        stage.DispatchPointer(plat::toolkit::Stage::PointerAction::Up, {x, y});
    }
    static void Frame(double seconds) {
        plat::engine::Time::AdvanceVirtual(seconds);
        plat::engine::Engine::RunFrame(seconds);
        seekpix::TimerUtil::Tick();
        plat::toolkit::GRoot::inst().Advance(static_cast<float>(seconds));
    }
};

}  // namespace gametest
