#pragma once
// The pointer (mouse or first touch) as the game reads it each frame: went down this frame, went up this
// frame, held, and its position in screen pixels with y up from the bottom left. The keyboard likewise: each
// key went down, went up or is held, and the text typed this frame (what a focused text field takes).
//
// A backend queues what happened; the frame's input step applies the queue in order. A button or key goes
// down or up at most once per frame, so a press and release that arrive within one frame are seen on two
// frames: the rest of the queue waits for the next frame. While the engine shows an overlay (OverlayLayer),
// the pointer queue goes to the overlay instead and the game sees no button held.
#include <string>
#include <string_view>

#include "platform/engine/KeyCode.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Vector3.h"

namespace plat::engine {

class Input {
public:
    static constexpr int ButtonCount = 3;

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vector3 mousePosition();
    // Wheel movement this frame, in notches: positive y scrolls up (towards the start of a list).
    static Vector2 mouseScrollDelta();

    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);
    // The text typed this frame, UTF-8; empty when nothing was typed.
    static const std::string& inputString();

    // --- backends ----------------------------------------------------------------------------------------
    static void QueuePointerEvent(PointerEvent event);
    static void QueueKeyEvent(KeyCode key, bool down);
    // Text arrives in the next frame's inputString, all of it at once.
    static void QueueText(std::string_view utf8);
    // Wheel movement arrives in the next frame's mouseScrollDelta, summed.
    static void QueueScroll(Vector2 notches);
    // The frame's input step (the engine calls it).
    static void BeginFrame();
    static void Reset();
};

}  // namespace plat::engine
