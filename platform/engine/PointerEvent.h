#pragma once
// One change of the pointer (the mouse or the first finger) as a backend reports it to the engine's input.
#include "platform/engine/Vector2.h"

namespace plat::engine {

enum class PointerEventKind { Down, Up, Move };

struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Move;
    Vector2 position;  // screen pixels, y up from the bottom left
    int button = 0;    // 0 primary, 1 secondary, 2 middle
};

}  // namespace plat::engine
