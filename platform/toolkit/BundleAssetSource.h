#pragma once
// A package's assets in an engine asset bundle (the description bundle or the resource bundle of a package
// folder). Assets are found by their file name; the bundle stays owned by whoever loaded it (the
// asset-bundle manager), this source only keeps it open while the package uses it.
#include <memory>

#include "platform/engine/assets/AssetBundle.h"
#include "platform/toolkit/IAssetSource.h"

namespace plat::toolkit {

class BundleAssetSource : public IAssetSource {
public:
    explicit BundleAssetSource(std::shared_ptr<plat::engine::AssetBundle> bundle) : bundle_(std::move(bundle)) {}

    std::optional<std::vector<std::uint8_t>> Load(const std::string& assetName) const override;
    std::vector<std::string> AssetNames() const override;
    std::string Describe() const override;
    std::shared_ptr<const plat::engine::Texture2D> LoadTexture(const std::string& assetName) const override;

    const std::shared_ptr<plat::engine::AssetBundle>& bundle() const { return bundle_; }

private:
    std::shared_ptr<plat::engine::AssetBundle> bundle_;
};

}  // namespace plat::toolkit
