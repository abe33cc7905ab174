#include "platform/engine/Input.h"

#include <cmath>
#include <deque>
#include <variant>

namespace plat::engine {
namespace {

struct InputState {
    std::deque<PointerEvent> queue;
    bool held[Input::ButtonCount] = {};
    bool down[Input::ButtonCount] = {};
    bool up[Input::ButtonCount] = {};
    Vector2 position;
    // Typed text and key presses, in arrival order.
    std::deque<std::variant<std::string, KeyCode>> keyboard;
    std::string typed;
    bool keyDown[KeyCodeCount] = {};
    Vector2 pendingScroll;
    Vector2 scroll;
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
Vector2 Input::mouseScrollDelta() { return State().scroll; }
const std::string& Input::inputString() { return State().typed; }
bool Input::GetKeyDown(KeyCode key) {
    const auto i = static_cast<int>(key);
    return i >= 0 && i < KeyCodeCount && State().keyDown[i];
}

void Input::QueuePointerEvent(PointerEvent event) {
    if (Valid(event.button)) State().queue.push_back(event);
}

void Input::QueueText(std::string_view utf8) {
    // Control characters would read as the editing keys that inputString spells with them.
    std::string text;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) text.push_back(c);
    if (!text.empty()) State().keyboard.emplace_back(std::move(text));
}

void Input::QueueKey(KeyCode key) {
    if (static_cast<int>(key) >= 0 && static_cast<int>(key) < KeyCodeCount) State().keyboard.emplace_back(key);
}

void Input::QueueScroll(Vector2 delta) {
    if (std::isfinite(delta.x) && std::isfinite(delta.y)) State().pendingScroll = State().pendingScroll + delta;
}

namespace {

// A key that types nothing (an arrow, Home, End, Delete, Escape, Tab) moves the caret or acts on the text
// as it stands, so it must not be read out of turn with typing.
bool TypesText(KeyCode key) { return key == KeyCode::Backspace || key == KeyCode::Return; }

void ApplyKeyboard(InputState& s) {
    s.typed.clear();
    for (bool& k : s.keyDown) k = false;
    bool tookText = false, tookKey = false;
    while (!s.keyboard.empty()) {
        if (const auto* text = std::get_if<std::string>(&s.keyboard.front())) {
            if (tookKey) break;
            tookText = true;
            s.typed += *text;
        } else {
            const KeyCode key = std::get<KeyCode>(s.keyboard.front());
            bool& down = s.keyDown[static_cast<int>(key)];
            if (down || (TypesText(key) ? tookKey : tookText)) break;
            down = true;
            (TypesText(key) ? tookText : tookKey) = true;
            if (key == KeyCode::Backspace) s.typed.push_back('\b');
            if (key == KeyCode::Return) s.typed.push_back('\n');
        }
        s.keyboard.pop_front();
    }
    s.scroll = s.pendingScroll;
    s.pendingScroll = {};
}

}  // namespace

void Input::BeginFrame() {
    auto& s = State();
    ApplyKeyboard(s);
    bool changed[ButtonCount] = {};
    for (int b = 0; b < ButtonCount; ++b) s.down[b] = s.up[b] = false;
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
