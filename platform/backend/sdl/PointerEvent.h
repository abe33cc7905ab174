#pragma once
#include "platform/backend/sdl/Letterbox.h"

namespace plat::sdl {

// A change of the primary pointer (the mouse's left button or the first finger), in engine screen space
// (y up) and in design pixels (y down).
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    PointF screen;
    PointF design;
};

}  // namespace plat::sdl
