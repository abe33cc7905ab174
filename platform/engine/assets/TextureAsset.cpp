/*
 * Builds a texture and its sprite from one bundle entry and records which asset made the texture.
 * A renderer holding only the texture looks up that record to reach the encoded bytes.
 */
#include "platform/engine/assets/TextureAsset.h"

#include <unordered_map>

namespace plat::engine {
namespace {

// Never destroyed: textures held by other statics may be destroyed at exit after it would have been.
std::unordered_map<const Texture2D*, const TextureAsset*>& Owners() {
    static auto* owners = new std::unordered_map<const Texture2D*, const TextureAsset*>();
    return *owners;
}

}  // namespace

TextureAsset::TextureAsset(std::string name, int width, int height, std::vector<std::uint8_t> png,
                           float pixelsPerUnit, float pivotX, float pivotY)
    : Asset(std::move(name), AssetKind::Texture), png_(std::move(png)) {
    texture_ = std::make_shared<Texture2D>();
    texture_->name = this->name();
    texture_->width = width;
    texture_->height = height;
    sprite_ = std::make_shared<Sprite>();
    sprite_->name = this->name();
    sprite_->texture = texture_;
    sprite_->rect = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    sprite_->pivot = Vector2{pivotX, pivotY};
    sprite_->pixelsPerUnit = pixelsPerUnit;
    Owners()[texture_.get()] = this;
}

// The texture is still held while this body runs, so its address cannot be reused before the entry
// goes. A texture that outlives its asset then has no owner in Of.
TextureAsset::~TextureAsset() { Owners().erase(texture_.get()); }

const TextureAsset* TextureAsset::Of(const Texture2D* texture) {
    auto found = Owners().find(texture);
    return found == Owners().end() ? nullptr : found->second;
}

// Only the bytes go; Of still finds the asset, with EncodedPng() empty.
void TextureAsset::ReleaseData() { std::vector<std::uint8_t>().swap(png_); }

}  // namespace plat::engine
