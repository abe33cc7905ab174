#pragma once
#include <SDL2/SDL.h>

#include "platform/engine/Color.h"
#include "platform/backend/sdl/Painter.h"

namespace plat::sdl {

// How a UI loader fits its content into its box.
enum class FillMode {
    None,              // natural size
    Scale,             // largest size that fits, aspect kept
    ScaleMatchHeight,  // height of the box, aspect kept
    ScaleMatchWidth,   // width of the box, aspect kept
    ScaleFree,         // stretched to the box
    ScaleNoBorder,     // smallest size that covers the box, aspect kept, cropped to the box
};

// Where the content lands, placed in the box by alignment (0 left/top, 0.5 centre, 1 right/bottom).
engine::Rect FitContent(float contentWidth, float contentHeight, engine::Rect box, FillMode mode, float alignX = 0.5f,
                 float alignY = 0.5f);

// Draws a loader's texture; content that leaves the box is cropped to it.
void DrawLoader(Painter& painter, SDL_Texture* texture, int width, int height, engine::Rect box, FillMode mode,
                engine::Color tint, float alignX = 0.5f, float alignY = 0.5f);

}  // namespace plat::sdl
