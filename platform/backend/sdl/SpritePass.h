#pragma once
#include <vector>

#include "platform/backend/sdl/Painter.h"
#include "platform/backend/sdl/SpriteProjection.h"
#include "platform/backend/sdl/WorldSprite.h"

namespace plat::sdl {

// Draws scene sprites back to front: the camera looks along +z, so larger z is farther and drawn first;
// equal depths keep the scene's walk order, later objects on top.
class SpritePass {
public:
    static void Sort(std::vector<WorldSprite>& sprites);
    static void Draw(Painter& painter, const SpriteProjection& projection, std::vector<WorldSprite>& sprites);
};

}  // namespace plat::sdl
