#pragma once
// A texture from a bundle with the sprite made from it (the whole texture, centre pivot, 100 pixels per
// unit unless the bundle says otherwise). The texture keeps the PNG file as stored, with its size; the
// renderer decodes it on first use and finds the bytes through TextureAsset::Of.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/assets/Asset.h"

namespace plat::engine {

class TextureAsset : public Asset {
public:
    TextureAsset(std::string name, int width, int height, std::vector<std::uint8_t> png, float pixelsPerUnit,
                 float pivotX, float pivotY);
    ~TextureAsset() override;

    // Texture2D::rgba stays empty: decoding is the renderer's.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    std::span<const std::uint8_t> EncodedPng() const { return png_; }

    // The asset that made a texture, or none for a texture made elsewhere. Main thread only.
    static const TextureAsset* Of(const Texture2D* texture);

protected:
    void ReleaseData() override;

private:
    std::shared_ptr<Texture2D> texture_;
    std::shared_ptr<Sprite> sprite_;
    std::vector<std::uint8_t> png_;
};

}  // namespace plat::engine
