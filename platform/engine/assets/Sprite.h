#pragma once
// A sprite over a whole texture: its rectangle in texture pixels, a normalised pivot and the pixels per
// world unit. Bundles store these with the texture, so a texture entry loads as either.
#include <memory>
#include <string>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/Texture2D.h"

namespace plat::engine {

struct SpriteRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class Sprite : public Asset {
public:
    static constexpr AssetRequest Request = AssetRequest::Sprite;
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    Sprite(std::string name, std::shared_ptr<Texture2D> texture, float pixelsPerUnit, float pivotX, float pivotY);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    SpriteRect rect() const { return rect_; }
    // Pivot as a fraction of the rectangle, (0.5, 0.5) being its centre.
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    float worldWidth() const { return rect_.width / pixelsPerUnit_; }
    float worldHeight() const { return rect_.height / pixelsPerUnit_; }

private:
    std::shared_ptr<Texture2D> texture_;
    SpriteRect rect_;
    float pixelsPerUnit_;
    float pivotX_;
    float pivotY_;
};

}  // namespace plat::engine
