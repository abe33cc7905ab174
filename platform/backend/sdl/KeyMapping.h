#pragma once
// The engine's key for an SDL key, or none for a key the engine does not report.
#include <SDL2/SDL_keycode.h>

#include <optional>

#include "platform/engine/KeyCode.h"

namespace plat::sdl {

std::optional<plat::engine::KeyCode> EngineKeyOf(SDL_Keycode key);

}  // namespace plat::sdl
