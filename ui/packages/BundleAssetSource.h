#pragma once
// A UI package's bytes read from an asset bundle of the resource layer: the compiled description is a text
// asset, images are textures (their PNG as stored) and fonts are font files. Asset names are the file names
// inside the bundle.
#include <memory>

#include "platform/engine/assets/AssetBundle.h"
#include "platform/toolkit/IAssetSource.h"

namespace seekpix {

class BundleAssetSource : public plat::toolkit::IAssetSource {
public:
    explicit BundleAssetSource(std::shared_ptr<plat::engine::AssetBundle> bundle) : bundle_(std::move(bundle)) {}

    // None for a missing bundle, so that adding a package without one fails where the toolkit reads it.
    static std::shared_ptr<const BundleAssetSource> Over(std::shared_ptr<plat::engine::AssetBundle> bundle);

    std::optional<std::vector<std::uint8_t>> Load(const std::string& assetName) const override;
    std::vector<std::string> AssetNames() const override;
    std::string Describe() const override;

private:
    std::shared_ptr<plat::engine::AssetBundle> bundle_;
};

}  // namespace seekpix
