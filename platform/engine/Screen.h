#pragma once
// The screen the game draws on, in pixels, and its safe area (the part no notch or rounded corner covers),
// with y up from the bottom left. A backend sets them; the safe area follows the screen size until a backend
// sets one of its own. The sleep timeout is recorded for the backend to honour.
#include "platform/engine/Rect.h"

namespace plat::engine {

namespace SleepTimeout {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    static int width();
    static int height();
    static Rect safeArea();
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    // --- backends and tests ---------------------------------------------------------------------------
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void Reset();
};

}  // namespace plat::engine
