/*
 * Checks the requested size and depth, then gives the shared Texture2D its name, size and zeroed
 * pixels; a bad argument throws before any pixels are allocated.
 */
#include "platform/engine/RenderTexture.h"

#include <string>

#include "platform/engine/Exceptions.h"

namespace plat::engine {

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : texture_(std::make_shared<Texture2D>()), format_(format) {
    if (width <= 0 || height <= 0)
        throw ArgumentOutOfRangeException("a render texture of " + std::to_string(width) + " x " + std::to_string(height));
    if (depth != 0) throw ArgumentOutOfRangeException("a render texture with a depth buffer of " + std::to_string(depth) + " bits");
    texture_->name = "RenderTexture";
    texture_->width = width;
    texture_->height = height;
    // Four bytes a pixel, widened before multiplying so that the product is not computed in int: 2
    // x 3 gives 24 zero bytes.
    texture_->rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

}  // namespace plat::engine
