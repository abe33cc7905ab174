#pragma once
// A sprite: a rectangle of a texture with a pivot and a pixels-per-unit scale. Its bounds are in the
// sprite's own units, centred where the pivot says (the default pivot, the centre, gives bounds centred on
// the origin); at 100 pixels per unit one world unit shows 100 pixels, as the game's coordinates expect.
#include <memory>
#include <string>

#include "platform/engine/Rect.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Vector2.h"

namespace plat::engine {

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture2D> texture;
    Rect rect;                    // in texture pixels, y up from the texture's bottom edge
    Vector2 pivot{0.5f, 0.5f};    // 0..1 of the rect
    float pixelsPerUnit = 100;

    // Lower-left corner and size in units, relative to the pivot.
    Rect bounds() const {
        const float w = rect.width / pixelsPerUnit;
        const float h = rect.height / pixelsPerUnit;
        return {-pivot.x * w, -pivot.y * h, w, h};
    }
};

}  // namespace plat::engine
