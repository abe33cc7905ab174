/*
 * Sorting happens in the caller's own vector, so the list stays in draw order afterwards. Each
 * sprite's size then goes from texture pixels to world units to canvas pixels before the painter
 * gets it.
 */
#include "platform/backend/sdl/SpritePass.h"

#include <algorithm>

namespace plat::sdl {

void SpritePass::Sort(std::vector<WorldSprite>& sprites) {
    std::stable_sort(sprites.begin(), sprites.end(), [](const WorldSprite& a, const WorldSprite& b) {
        if (a.z != b.z) return a.z > b.z;
        return a.siblingOrder < b.siblingOrder;
    });
}

void SpritePass::Draw(Painter& painter, const SpriteProjection& projection, std::vector<WorldSprite>& sprites) {
    Sort(sprites);
    for (const WorldSprite& s : sprites) {
        if (!s.texture || s.pixelsPerUnit <= 0) continue;
        SpritePlacement p;
        p.position = projection.ToCanvas(s.x, s.y);
        // A 200 pixel texture at 100 pixels per unit is 2 units wide; at scaleX 1.5 and a
        // projection of 54 it covers 162 canvas pixels.
        float unitsW = static_cast<float>(s.textureWidth) / s.pixelsPerUnit;
        float unitsH = static_cast<float>(s.textureHeight) / s.pixelsPerUnit;
        p.width = unitsW * s.scaleX * projection.pixelsPerUnit;
        p.height = unitsH * s.scaleY * projection.pixelsPerUnit;
        p.pivot = s.pivot;
        p.degrees = s.degrees;
        p.flipX = s.flipX;
        p.flipY = s.flipY;
        painter.Sprite(s.texture, s.source ? &*s.source : nullptr, p, s.colour);
    }
}

}  // namespace plat::sdl
