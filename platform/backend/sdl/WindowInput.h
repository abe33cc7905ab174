#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl/PointerEvent.h"
#include "platform/engine/KeyCode.h"

namespace plat::sdl {

// Typed text or one key press: the keyboard's events keep their order, since an edit depends on it.
struct KeyboardEvent {
    std::string text;
    std::optional<plat::engine::KeyCode> key;
};

// What one pass over the window's events produced, in order of arrival.
struct WindowInput {
    std::vector<PointerEvent> pointer;
    std::vector<KeyboardEvent> keyboard;
    float wheel = 0;  // notches this pass; positive away from the user
    bool quit = false;    // the window was closed
    bool paused = false;  // the window was minimised or the app sent to the background
    bool resumed = false; // it came back
};

}  // namespace plat::sdl
