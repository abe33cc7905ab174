#pragma once
// Feeds the built-in widgets from the engine's input, once per frame in the UI step (see Engine.h): the
// pointer (the same primary pointer the game reads) presses, clicks and drags the topmost pressable widget
// under it (a button, an input field or a scroll list; images and texts let the pointer through), and the
// keyboard goes to the focused input field. The UI toolkit's stage reads the same pointer on its own: a
// widget drawn over one of its views does not keep the view from a press. Main thread only.
#include <optional>

#include "platform/engine/Vector2.h"

namespace plat::engine {

class UIButton;
class UIInputField;
class UIRect;

class UIEventSystem {
public:
    // How far, in canvas pixels, a press inside a scroll list may move before it becomes a drag.
    static constexpr float DragThreshold = 12;

    static void Process();
    // Forgets the press, the hover and the focus (engine reset).
    static void Reset();

    static UIInputField* focused();
    // Moves the focus; the field that loses it raises its onEndEdit. nullptr only takes it away.
    static void SetFocus(UIInputField* field);
    // For a field being destroyed: the focus goes without any event.
    static void ClearFocusWithoutEvents();

    // The topmost pressable widget at a canvas point, or nullptr.
    static UIRect* Raycast(Vector2 canvasPoint);

private:
    static void SetHovered(UIButton* button);
};

}  // namespace plat::engine
