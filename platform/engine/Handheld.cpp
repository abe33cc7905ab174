/*
 * Counts each vibration request before running the installed vibrator, if there is one, through
 * GuardCallback; Reset zeroes the count but leaves the vibrator installed.
 */
#include "platform/engine/Handheld.h"

#include "platform/engine/Debug.h"

namespace plat::engine {
namespace {
struct State {
    int count = 0;
    Handheld::Vibrator vibrator;
};
State& Get() {
    static State state;
    return state;
}
}  // namespace

void Handheld::Vibrate() {
    State& s = Get();
    ++s.count;
    if (s.vibrator) GuardCallback([&] { s.vibrator(); });
}
int Handheld::vibrationCount() { return Get().count; }
void Handheld::SetVibrator(Vibrator vibrator) { Get().vibrator = std::move(vibrator); }
void Handheld::Reset() { Get().count = 0; }

}  // namespace plat::engine
