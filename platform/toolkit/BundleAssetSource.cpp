/*
 * Serves a package's assets from an engine bundle, either as file bytes or as a texture. A bundle
 * that is null or not loaded is treated like one without the asset, so callers get an empty
 * result.
 */
#include "platform/toolkit/BundleAssetSource.h"

#include "platform/engine/assets/FontAsset.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/assets/TextureAsset.h"

namespace plat::toolkit {
namespace {

// The result owns its bytes, so it does not depend on the asset that Load holds only while it
// runs.
std::vector<std::uint8_t> Copy(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

std::optional<std::vector<std::uint8_t>> BundleAssetSource::Load(const std::string& assetName) const {
    if (!bundle_ || !bundle_->IsLoaded() || !bundle_->Contains(assetName)) return std::nullopt;
    const auto asset = bundle_->LoadAsset(assetName);
    // The asset's runtime type decides which bytes stand for it, for a texture its PNG encoding. A
    // null asset fails each cast and ends as nothing, like an asset of another type.
    if (const auto* text = dynamic_cast<const plat::engine::TextAsset*>(asset.get())) return Copy(text->bytes());
    if (const auto* texture = dynamic_cast<const plat::engine::TextureAsset*>(asset.get())) return Copy(texture->EncodedPng());
    if (const auto* font = dynamic_cast<const plat::engine::FontAsset*>(asset.get())) return Copy(font->FileBytes());
    return std::nullopt;
}

std::vector<std::string> BundleAssetSource::AssetNames() const {
    return bundle_ && bundle_->IsLoaded() ? bundle_->GetAllAssetNames() : std::vector<std::string>{};
}

std::string BundleAssetSource::Describe() const { return bundle_ ? bundle_->name() : std::string("no bundle"); }

std::shared_ptr<const plat::engine::Texture2D> BundleAssetSource::LoadTexture(const std::string& assetName) const {
    if (!bundle_ || !bundle_->IsLoaded() || !bundle_->Contains(assetName)) return nullptr;
    return bundle_->LoadAsset<plat::engine::Texture2D>(assetName);
}

}  // namespace plat::toolkit
