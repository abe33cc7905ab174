#pragma once
// A texture that the engine draws into at run time (the video player's frames), shown wherever an engine
// Texture2D can be: its pixels are a Texture2D of the texture's size, cleared to transparent black, whose
// revision rises each time they are rewritten so that renderers upload them again. Main thread only.
#include <memory>

#include "platform/engine/Texture2D.h"

namespace plat::engine {

// ARGB32: four 8-bit channels with alpha, held in the byte order every Texture2D uses (R, G, B, A).
enum class RenderTextureFormat { ARGB32 };

class RenderTexture {
public:
    // `depth` is the depth buffer's bits; nothing is drawn into a depth buffer here, so only 0 is kept.
    // Throws ArgumentOutOfRangeException for a size that is not positive or a depth other than 0.
    RenderTexture(int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int width() const { return texture_->width; }
    int height() const { return texture_->height; }
    int depth() const { return 0; }
    RenderTextureFormat format() const { return format_; }

    // The pixels, for a loader to show and for the writer to rewrite (raising its revision).
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture2D> texture_;
    RenderTextureFormat format_;
};

}  // namespace plat::engine
