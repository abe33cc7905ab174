#pragma once
// Screens of the game over the real UI packages and tables, on the virtual clock: Step moves the wall clock
// and runs the frame's timer tick and UI step, as the launcher and the engine do each frame.
#include <chrono>

#include "core/timers/TimerUtil.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/GRoot.h"
#include "support/ui/UITestEnvironment.h"
#include "ui/UIManager.h"

namespace gametest {

class GameUITest : public uitest::UILayerTest {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    void SetUp() override {
        UILayerTest::SetUp();
        plat::engine::Time::UseVirtualClock(plat::engine::Time::WallClock::time_point{} + std::chrono::hours(24 * 20000));
        seekpix::UIManager::Instance().Init();
    }

    // Frames of FrameSeconds until at least `seconds` have passed.
    static void Step(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += FrameSeconds) Frame(FrameSeconds);
    }
    static void Frame(double seconds) {
        plat::engine::Time::AdvanceVirtual(seconds);
        seekpix::TimerUtil::Tick();
        plat::toolkit::GRoot::inst().Advance(static_cast<float>(seconds));
    }
};

}  // namespace gametest
