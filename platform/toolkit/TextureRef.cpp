/*
 * Describes a picture and loads it on demand: a native texture wins, otherwise the asset source is
 * asked by file name.
 */
#include "platform/toolkit/TextureRef.h"

#include "platform/toolkit/IAssetSource.h"

namespace plat::toolkit {

std::optional<std::vector<std::uint8_t>> TextureRef::LoadBytes() const {
    if (!source || assetName.empty()) return std::nullopt;
    return source->Load(assetName);
}

std::shared_ptr<const plat::engine::Texture2D> TextureRef::LoadTexture() const {
    if (native) return native;
    if (!source || assetName.empty()) return nullptr;
    return source->LoadTexture(assetName);
}

TextureRef TextureRef::FromTexture(std::shared_ptr<const plat::engine::Texture2D> texture, std::string name,
                                   engine::Rect region) {
    TextureRef t;
    t.address = std::move(name);
    if (!texture) return t;
    t.width = texture->width;
    t.height = texture->height;
    // A region without a positive width and height means the whole texture: one of 256 by 128
    // gives {0, 0, 256, 128}.
    t.region = region.width > 0 && region.height > 0
                   ? region
                   : engine::Rect{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    // The move comes last because the lines above still read the texture.
    t.native = std::move(texture);
    return t;
}

}  // namespace plat::toolkit
