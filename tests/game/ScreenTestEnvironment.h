#pragma once
// Screens over the game's real UI packages and tables, run by engine frames on a virtual clock: the UI
// manager is up, the timers tick each frame as the launcher ticks them, and taps go in as real pointer
// events that the stage hit-tests.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/assets/AssetBundleManager.h"
#include "core/timers/TimerUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/EngineBridge.h"
#include "platform/toolkit/GRoot.h"
#include "support/ui/UITestEnvironment.h"
#include "ui/UIManager.h"

namespace gametest {

class ScreenFixture : public uitest::UILayerTest {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    void SetUp() override {
        UILayerTest::SetUp();
        plat::engine::Input::Reset();
        plat::engine::Time::UseVirtualClock(plat::engine::Time::WallClock::time_point{} + std::chrono::hours(24 * 20000));
        plat::toolkit::EngineBridge::Attach();
        seekpix::AssetBundleManager::Instance().Init();  // the manifest, as start-up reads it
        seekpix::UIManager::Instance().Init();
    }
    void TearDown() override {
        plat::toolkit::EngineBridge::Detach();
        plat::engine::Input::Reset();
        UILayerTest::TearDown();
        plat::engine::Time::UseRealClock();
    }

    static void Frame() {
        plat::engine::Time::AdvanceVirtual(FrameSeconds);
        seekpix::TimerUtil::Tick();
        plat::engine::Engine::RunFrame(FrameSeconds);
    }
    // Frames until that much game time has passed.
    static void Run(double seconds) {
        for (double t = 0; t + 1e-9 < seconds; t += FrameSeconds) Frame();
    }
    // A tap at a point of the UI root (x right, y down), as the player's finger: down in one frame, up in the next.
    static void Tap(float x, float y) {
        const float scale = plat::toolkit::GRoot::inst().contentScaleFactor();
        const plat::engine::Vector2 screen{x * scale, static_cast<float>(plat::engine::Screen::height()) - y * scale};
        plat::engine::Input::QueuePointerEvent({plat::engine::PointerEventKind::Down, screen, 0});
        Frame();
        plat::engine::Input::QueuePointerEvent({plat::engine::PointerEventKind::Up, screen, 0});
        Frame();
    }
};

}  // namespace gametest
