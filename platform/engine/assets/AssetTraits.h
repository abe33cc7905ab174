#pragma once
// The types an asset load can ask for, and how each is taken from a loaded asset. Typed views (a Sprite
// or Texture2D of a texture asset, the ObjectTemplate of a template asset) share the asset's ownership, so
// whoever holds one keeps the asset in use.
#include <memory>

#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/FontAsset.h"
#include "platform/engine/assets/TemplateAsset.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/assets/TextureAsset.h"
#include "platform/engine/assets/VideoClip.h"

namespace plat::engine {

template <class T>
struct AssetTraits;

// Asset classes themselves: the asset is the answer.
template <class T, AssetRequest R>
struct DirectAssetTraits {
    static constexpr AssetRequest Request = R;
    static std::shared_ptr<T> From(const std::shared_ptr<Asset>& asset) { return std::dynamic_pointer_cast<T>(asset); }
};

template <>
struct AssetTraits<Asset> {
    static constexpr AssetRequest Request = AssetRequest::Any;
    static std::shared_ptr<Asset> From(const std::shared_ptr<Asset>& asset) { return asset; }
};
template <>
struct AssetTraits<TextAsset> : DirectAssetTraits<TextAsset, AssetRequest::Text> {};
template <>
struct AssetTraits<TextureAsset> : DirectAssetTraits<TextureAsset, AssetRequest::Texture2D> {};
template <>
struct AssetTraits<AudioClip> : DirectAssetTraits<AudioClip, AssetRequest::Audio> {};
template <>
struct AssetTraits<VideoClip> : DirectAssetTraits<VideoClip, AssetRequest::Video> {};
template <>
struct AssetTraits<TemplateAsset> : DirectAssetTraits<TemplateAsset, AssetRequest::Template> {};
template <>
struct AssetTraits<FontAsset> : DirectAssetTraits<FontAsset, AssetRequest::Font> {};

template <>
struct AssetTraits<Texture2D> {
    static constexpr AssetRequest Request = AssetRequest::Texture2D;
    static std::shared_ptr<Texture2D> From(const std::shared_ptr<Asset>& asset) {
        auto texture = std::dynamic_pointer_cast<TextureAsset>(asset);
        return texture ? std::shared_ptr<Texture2D>(texture, texture->texture().get()) : nullptr;
    }
};
template <>
struct AssetTraits<Sprite> {
    static constexpr AssetRequest Request = AssetRequest::Sprite;
    static std::shared_ptr<Sprite> From(const std::shared_ptr<Asset>& asset) {
        auto texture = std::dynamic_pointer_cast<TextureAsset>(asset);
        return texture ? std::shared_ptr<Sprite>(texture, texture->sprite().get()) : nullptr;
    }
};
template <>
struct AssetTraits<ObjectTemplate> {
    static constexpr AssetRequest Request = AssetRequest::Template;
    static std::shared_ptr<const ObjectTemplate> From(const std::shared_ptr<Asset>& asset) {
        auto templ = std::dynamic_pointer_cast<TemplateAsset>(asset);
        return templ ? std::shared_ptr<const ObjectTemplate>(templ, &templ->objectTemplate()) : nullptr;
    }
};

}  // namespace plat::engine
