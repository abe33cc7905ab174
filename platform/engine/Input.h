#pragma once
// The pointer (mouse or first touch) as the game reads it each frame: went down this frame, went up this
// frame, held, and its position in screen pixels with y up from the bottom left.
//
// A backend queues what happened; the frame's input step applies the queue in order. A button goes down or
// up at most once per frame, so a press and release that arrive within one frame are seen on two frames:
// the rest of the queue waits for the next frame.
//
// The keyboard, for the engine's input fields: the text typed this frame and the keys pressed this frame.
// inputString holds the typed characters in the order they came, with a '\b' for each Backspace and a
// '\n' for each Return among them, so that typing and deleting within one frame keep their order. A key
// goes down at most once per frame; a second press of it waits for the next frame, with what follows it.
// Typing and the keys that type nothing (the arrows, Home, End, Delete, Escape, Tab) never share a frame
// either: whichever comes second waits, so that an edit never reads them out of turn.
#include <string>
#include <string_view>

#include "platform/engine/KeyCode.h"
#include "platform/engine/Vector3.h"

namespace plat::engine {

enum class PointerEventKind { Down, Up, Move };

struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Move;
    Vector2 position;  // screen pixels, y up
    int button = 0;    // 0 primary, 1 secondary, 2 middle
};

class Input {
public:
    static constexpr int ButtonCount = 3;

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vector3 mousePosition();
    // Wheel movement this frame: positive y scrolls up (towards the start of a list).
    static Vector2 mouseScrollDelta();

    static const std::string& inputString();
    static bool GetKeyDown(KeyCode key);

    // --- backends ----------------------------------------------------------------------------------------
    static void QueuePointerEvent(PointerEvent event);
    // Typed text (UTF-8, control characters dropped) and key presses, applied in arrival order.
    static void QueueText(std::string_view utf8);
    static void QueueKey(KeyCode key);
    static void QueueScroll(Vector2 delta);
    // The frame's input step (the engine calls it).
    static void BeginFrame();
    static void Reset();
};

}  // namespace plat::engine
