#pragma once
#include <SDL2/SDL.h>

#include "platform/backend/sdl/Letterbox.h"
#include "platform/backend/sdl/Painter.h"

namespace plat::sdl {

// Clears the whole target to black (the bars) and maps the painter's design pixels onto the letterboxed
// viewport, so a frame drawn in design pixels lands scaled and centred. The window does this every frame;
// the tests do it on an offscreen target of a window's size.
void BeginLetterboxedFrame(Painter& painter, const Letterbox& box);

}  // namespace plat::sdl
