#pragma once
// The pointer (mouse or first touch) as the game reads it each frame: went down this frame, went up this
// frame, held, and its position in screen pixels with y up from the bottom left.
//
// A backend queues what happened; the frame's input step applies the queue in order. A button goes down or
// up at most once per frame, so a press and release that arrive within one frame are seen on two frames:
// the rest of the queue waits for the next frame.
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

    // --- backends ----------------------------------------------------------------------------------------
    static void QueuePointerEvent(PointerEvent event);
    // The frame's input step (the engine calls it).
    static void BeginFrame();
    static void Reset();
};

}  // namespace plat::engine
