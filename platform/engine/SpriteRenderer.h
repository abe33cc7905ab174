#pragma once
// Draws a sprite at its object's transform. Properties in scene files: "color" [r, g, b, a],
// "sortingOrder", "flipX", "flipY", "drawMode" ("Simple", "Sliced", "Tiled"), "size" [w, h] (the drawn size
// in units, used by the sliced and tiled modes). The sprite itself is set by code (the resource layer).
#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Sprite.h"

namespace plat::engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer final : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};

    // The drawn size in the object's local units: the sprite's size in Simple mode, else size.
    Vector2 drawnSize() const;
    // Axis-aligned bounds in world units of the drawn rectangle; empty (zero size at the object's
    // position) without a sprite in Simple mode.
    Rect worldBounds() const;

protected:
    void LoadProperties(const nlohmann::json& properties) override;
};

}  // namespace plat::engine
