#pragma once
#include <SDL2/SDL.h>

#include <string>

#include "platform/engine/Exceptions.h"

namespace plat::sdl {

// SDL reports failures through a thread-local message; this turns one into the engine's exception family
// so callers at a callback boundary log it like any other failure.
[[noreturn]] inline void ThrowSdlError(const std::string& what) {
    throw plat::engine::InvalidStateException(what + ": " + SDL_GetError());
}

}  // namespace plat::sdl
