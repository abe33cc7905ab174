/*
 * Hands out the contents of an asset bundle as byte vectors, with the runtime type of each asset
 * deciding where its bytes come from. A missing or unloaded bundle gives an empty result, not an
 * exception.
 */
#include "ui/packages/BundleAssetSource.h"

#include "platform/engine/assets/FontAsset.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/assets/TextureAsset.h"

namespace seekpix {

std::shared_ptr<const BundleAssetSource> BundleAssetSource::Over(std::shared_ptr<plat::engine::AssetBundle> bundle) {
    if (!bundle) return nullptr;
    return std::make_shared<BundleAssetSource>(std::move(bundle));
}

std::optional<std::vector<std::uint8_t>> BundleAssetSource::Load(const std::string& assetName) const {
    // The loaded state is asked on each call, because holding the bundle pointer does not by
    // itself mean that the bundle is loaded.
    if (!bundle_ || !bundle_->IsLoaded() || !bundle_->Contains(assetName)) return std::nullopt;
    const auto asset = bundle_->LoadAsset(assetName);
    if (!asset) return std::nullopt;
    std::span<const std::uint8_t> bytes;
    if (const auto* text = dynamic_cast<const plat::engine::TextAsset*>(asset.get())) bytes = text->bytes();
    else if (const auto* texture = dynamic_cast<const plat::engine::TextureAsset*>(asset.get())) bytes = texture->EncodedPng();
    else if (const auto* font = dynamic_cast<const plat::engine::FontAsset*>(asset.get())) bytes = font->FileBytes();
    else return std::nullopt;
    // The span owns nothing, so the bytes are copied while the local asset handle still exists.
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

std::vector<std::string> BundleAssetSource::AssetNames() const {
    if (!bundle_ || !bundle_->IsLoaded()) return {};
    return bundle_->GetAllAssetNames();
}

std::string BundleAssetSource::Describe() const { return bundle_ ? "bundle " + bundle_->name() : "no bundle"; }

}  // namespace seekpix
