#pragma once
// The phone's vibration. Every request is counted (tests and the log can see it); a backend that has a
// vibration device (a window whose machine reports a haptic device) installs it, and each request then
// also drives it. Main thread only.
#include <functional>

namespace plat::engine {

class Handheld {
public:
    using Vibrator = std::function<void()>;

    static void Vibrate();
    static int vibrationCount();
    // The device's rumble, or none to feel nothing.
    static void SetVibrator(Vibrator vibrator);
    static void Reset();
};

}  // namespace plat::engine
