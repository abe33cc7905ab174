#pragma once
// The phone's vibration. This machine has no vibration motor, so each request is counted (and tests and
// the log can see it) rather than felt.
namespace plat::engine {

class Handheld {
public:
    static void Vibrate();
    static int vibrationCount();
    static void Reset();
};

}  // namespace plat::engine
