#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/KeyCode.h"
#include "platform/engine/PointerEvent.h"

namespace plat::sdl {

// What one pass over the window's events produced, in order of arrival.
struct WindowInput {
    std::vector<engine::PointerEvent> pointer;
    std::vector<std::pair<plat::engine::KeyCode, bool>> keys;  // key, went down (else up)
    std::string text;                                          // typed text, UTF-8
    float wheel = 0;                                           // wheel notches, positive away from the user
    bool quit = false;    // the window was closed
    bool paused = false;  // the window was minimised or the app sent to the background
    bool resumed = false; // it came back
};

}  // namespace plat::sdl
