/*
 * Builds a sprite over its whole texture: no texture gives an empty rectangle, and a scale not
 * above zero becomes the default, keeping the world-size divisions finite.
 */
#include "platform/engine/assets/Sprite.h"

namespace plat::engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture2D> texture, float pixelsPerUnit, float pivotX,
               float pivotY)
    : Asset(std::move(name)),
      texture_(std::move(texture)),
      rect_{0, 0, static_cast<float>(texture_ ? texture_->width() : 0),
            static_cast<float>(texture_ ? texture_->height() : 0)},
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : DefaultPixelsPerUnit),
      pivotX_(pivotX),
      pivotY_(pivotY) {}

}  // namespace plat::engine
