#include "platform/engine/Input.h"

#include <deque>

#include "platform/engine/overlay/OverlayLayer.h"

namespace plat::engine {
namespace {

struct InputState {
    std::deque<PointerEvent> queue;
    bool held[Input::ButtonCount] = {};
    bool down[Input::ButtonCount] = {};
    bool up[Input::ButtonCount] = {};
    Vector2 position;
};

InputState& State() {
    static InputState state;
    return state;
}

bool Valid(int button) { return button >= 0 && button < Input::ButtonCount; }

}  // namespace

bool Input::GetMouseButtonDown(int button) { return Valid(button) && State().down[button]; }
bool Input::GetMouseButtonUp(int button) { return Valid(button) && State().up[button]; }
bool Input::GetMouseButton(int button) { return Valid(button) && State().held[button]; }
Vector3 Input::mousePosition() { return State().position; }

void Input::QueuePointerEvent(PointerEvent event) {
    if (Valid(event.button)) State().queue.push_back(event);
}

void Input::BeginFrame() {
    auto& s = State();
    bool changed[ButtonCount] = {};
    for (int b = 0; b < ButtonCount; ++b) s.down[b] = s.up[b] = false;
    if (OverlayLayer::IsShowing()) {
        // An overlay takes every pointer event; a press the game saw before it came up ends unseen, so
        // nothing under the overlay reacts to its release.
        for (bool& held : s.held) held = false;
        while (!s.queue.empty() && OverlayLayer::IsShowing()) {
            const PointerEvent e = s.queue.front();
            s.queue.pop_front();
            OverlayLayer::Route(e);
        }
        return;
    }
    while (!s.queue.empty()) {
        const PointerEvent e = s.queue.front();
        if (e.kind == PointerEventKind::Move) {
            s.position = e.position;
            s.queue.pop_front();
            continue;
        }
        const bool press = e.kind == PointerEventKind::Down;
        if (s.held[e.button] == press) {  // a repeated down or up changes nothing
            s.position = e.position;
            s.queue.pop_front();
            continue;
        }
        if (changed[e.button]) break;  // the second transition of a button waits for the next frame
        changed[e.button] = true;
        s.held[e.button] = press;
        (press ? s.down : s.up)[e.button] = true;
        s.position = e.position;
        s.queue.pop_front();
    }
}

void Input::Reset() { State() = InputState{}; }

}  // namespace plat::engine
