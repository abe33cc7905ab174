#pragma once
// Where a package's bytes come from: an asset bundle of the resource layer, a folder on disk, or memory.
// The toolkit names assets by their file name inside the package's bundle.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Texture2D.h"

namespace plat::toolkit {

class IAssetSource {
public:
    virtual ~IAssetSource() = default;
    // The asset's bytes (for an image, its encoded file), or nothing when the source has no asset of that name.
    virtual std::optional<std::vector<std::uint8_t>> Load(const std::string& assetName) const = 0;
    virtual std::vector<std::string> AssetNames() const = 0;
    // A name for messages and for the package's asset path.
    virtual std::string Describe() const = 0;
    // The engine texture of an image asset, for sources that hold textures already (bundles); null when
    // the source only has bytes (the renderer then decodes Load's bytes).
    virtual std::shared_ptr<const plat::engine::Texture2D> LoadTexture(const std::string&) const { return nullptr; }
};

}  // namespace plat::toolkit
