/*
 * Works out how large a sprite is drawn and which world rectangle it covers, and reads the
 * renderer's settings from scene JSON. Simple mode takes its measures from the sprite, the other
 * modes from size.
 */
#include "platform/engine/SpriteRenderer.h"

#include <algorithm>

#include "platform/engine/Exceptions.h"
#include "platform/engine/JsonProperties.h"
#include "platform/engine/SceneObject.h"

namespace plat::engine {

Vector2 SpriteRenderer::drawnSize() const {
    if (drawMode != SpriteDrawMode::Simple) return size;
    if (!sprite) return {0, 0};
    return sprite->bounds().size();
}

Rect SpriteRenderer::worldBounds() const {
    Rect local{0, 0, 0, 0};
    if (drawMode != SpriteDrawMode::Simple) {
        // Sliced and tiled modes have an extent even without a sprite, and are then centred on the
        // object.
        const Vector2 pivot = sprite ? sprite->pivot : Vector2{0.5f, 0.5f};
        local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    } else if (sprite) {
        local = sprite->bounds();
    }
    const Affine2D m = transform().localToWorldMatrix();
    // All four corners are needed because rotation can make any of them the extreme one. A local
    // {-1, -0.5, 2, 1} turned by 90 degrees gives {-0.5, -1, 1, 2}. A zero local rectangle
    // collapses to the object's position.
    const Vector2 corners[] = {m.Apply({local.xMin(), local.yMin()}), m.Apply({local.xMax(), local.yMin()}),
                               m.Apply({local.xMin(), local.yMax()}), m.Apply({local.xMax(), local.yMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::LoadProperties(const nlohmann::json& p) {
    JsonProperties::Read(p, "color", color);
    JsonProperties::Read(p, "sortingOrder", sortingOrder);
    JsonProperties::Read(p, "flipX", flipX);
    JsonProperties::Read(p, "flipY", flipY);
    JsonProperties::Read(p, "size", size);
    std::string mode;
    JsonProperties::Read(p, "drawMode", mode);
    if (mode == "Simple") drawMode = SpriteDrawMode::Simple;
    else if (mode == "Sliced") drawMode = SpriteDrawMode::Sliced;
    else if (mode == "Tiled") drawMode = SpriteDrawMode::Tiled;
    else if (!mode.empty()) throw FormatException("\"drawMode\" must be \"Simple\", \"Sliced\" or \"Tiled\"");
}

}  // namespace plat::engine
