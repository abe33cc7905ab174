#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>

#include "platform/backend/sdl/Colour.h"
#include "platform/backend/sdl/Letterbox.h"

namespace plat::sdl {

// One sprite of the scene as the renderer sees it: its texture, its world transform flattened to 2D and
// the keys it is drawn in order of.
struct WorldSprite {
    SDL_Texture* texture = nullptr;
    std::optional<SDL_Rect> source;  // a region of the texture; none means the whole texture
    int textureWidth = 0, textureHeight = 0;  // size of the region in pixels
    float pixelsPerUnit = 100;
    float x = 0, y = 0, z = 0;
    float degrees = 0;  // counter-clockwise, as the scene turns it
    float scaleX = 1, scaleY = 1;
    PointF pivot{0.5f, 0.5f};
    Colour colour;
    bool flipX = false, flipY = false;
    // Position of the object in a depth-first walk of the scene: the tie-break between equal depths.
    std::uint64_t siblingOrder = 0;
};

}  // namespace plat::sdl
