/*
 * Keeps the screen's size, safe area and sleep timeout in one shared state that backends write and
 * the game reads. Nothing here touches a real display, and no lock guards the state.
 */
#include "platform/engine/Screen.h"

#include <optional>

namespace plat::engine {
namespace {

struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    std::optional<Rect> safeArea;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
Rect Screen::safeArea() {
    const auto& s = State();
    // With no area set this follows the current size, {0, 0, 1080, 1920} at the defaults. Once
    // set, an area outlasts SetSize until Reset clears it.
    return s.safeArea ? *s.safeArea : Rect{0, 0, float(s.width), float(s.height)};
}
int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }
void Screen::SetSize(int width, int height) {
    // Sizes below 1 become 1, so code dividing by the width or height never meets zero.
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}
void Screen::SetSafeArea(Rect area) { State().safeArea = area; }
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace plat::engine
