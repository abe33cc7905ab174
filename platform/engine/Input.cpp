/*
 * Collects queued pointer, key, text and wheel input in one shared state and turns it into
 * per-frame answers. The Queue calls only append or sum; BeginFrame clears the last frame's down
 * and up flags and applies the queues, and the Get calls then give the same answers until the next
 * BeginFrame or Reset. Keys and typed text are applied before the overlay check, so they still
 * reach the game while an overlay takes the pointer.
 */
#include "platform/engine/Input.h"

#include <cmath>
#include <deque>
#include <utility>

#include "platform/engine/overlay/OverlayLayer.h"

namespace plat::engine {
namespace {

struct KeyEvent {
    KeyCode key;
    bool down;
};

struct InputState {
    std::deque<PointerEvent> queue;
    bool held[Input::ButtonCount] = {};
    bool down[Input::ButtonCount] = {};
    bool up[Input::ButtonCount] = {};
    Vector2 position;

    std::deque<KeyEvent> keyQueue;
    bool keyHeld[KeyCodeCount] = {};
    bool keyDown[KeyCodeCount] = {};
    bool keyUp[KeyCodeCount] = {};
    std::string pendingText;
    std::string text;

    Vector2 pendingScroll;
    Vector2 scroll;
};

InputState& State() {
    static InputState state;
    return state;
}

bool Valid(int button) { return button >= 0 && button < Input::ButtonCount; }
bool Valid(KeyCode key) { return static_cast<int>(key) >= 0 && static_cast<int>(key) < KeyCodeCount; }
std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

// Applies key events in order until some key would change twice. Down, up, down queued for a key
// not held takes three frames: the first sets keyDown and stops at the up, the second sets keyUp,
// the third keyDown again. Events of other keys behind the blocked one wait too, which keeps their
// order.
void ApplyKeys(InputState& s) {
    bool changed[KeyCodeCount] = {};
    for (int k = 0; k < KeyCodeCount; ++k) s.keyDown[k] = s.keyUp[k] = false;
    while (!s.keyQueue.empty()) {
        const KeyEvent e = s.keyQueue.front();
        const std::size_t k = Index(e.key);
        if (s.keyHeld[k] != e.down) {
            if (changed[k]) break;  // as for buttons: the key's second transition waits for the next frame
            changed[k] = true;
            s.keyHeld[k] = e.down;
            (e.down ? s.keyDown : s.keyUp)[k] = true;
        }
        s.keyQueue.pop_front();
    }
    // Text and wheel do not wait with blocked keys; the exchange empties what was pending, so it
    // counts for one frame only.
    s.text = std::exchange(s.pendingText, std::string());
    s.scroll = std::exchange(s.pendingScroll, Vector2{});
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return Valid(button) && State().down[button]; }
bool Input::GetMouseButtonUp(int button) { return Valid(button) && State().up[button]; }
bool Input::GetMouseButton(int button) { return Valid(button) && State().held[button]; }
Vector3 Input::mousePosition() { return State().position; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }

bool Input::GetKeyDown(KeyCode key) { return Valid(key) && State().keyDown[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return Valid(key) && State().keyUp[Index(key)]; }
bool Input::GetKey(KeyCode key) { return Valid(key) && State().keyHeld[Index(key)]; }
const std::string& Input::inputString() { return State().text; }

// ApplyKeys indexes its arrays unchecked, so a key out of range has to be dropped here.
void Input::QueueKeyEvent(KeyCode key, bool down) {
    if (Valid(key)) State().keyQueue.push_back({key, down});
}

void Input::QueueText(std::string_view utf8) { State().pendingText.append(utf8); }

void Input::QueueScroll(Vector2 notches) {
    // A single NaN or infinity would spoil the whole frame's sum.
    if (std::isfinite(notches.x) && std::isfinite(notches.y)) State().pendingScroll = State().pendingScroll + notches;
}

void Input::QueuePointerEvent(PointerEvent event) {
    if (Valid(event.button)) State().queue.push_back(event);
}

void Input::BeginFrame() {
    auto& s = State();
    ApplyKeys(s);
    bool changed[ButtonCount] = {};
    for (int b = 0; b < ButtonCount; ++b) s.down[b] = s.up[b] = false;
    if (OverlayLayer::IsShowing()) {
        // An overlay takes every pointer event; a press the game saw before it came up ends unseen, so
        // nothing under the overlay reacts to its release.
        for (bool& held : s.held) held = false;
        s.scroll = {};  // the wheel too: nothing under the overlay scrolls
        // Checked again after each event: once the overlay stops showing, the rest stays queued
        // for the next frame, where an up for a button not held only moves the position.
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

// Drops queued events too, and held buttons and keys end without being reported as up.
void Input::Reset() { State() = InputState{}; }

}  // namespace plat::engine
