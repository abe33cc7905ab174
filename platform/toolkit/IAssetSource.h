#pragma once
// Where a package's bytes come from: an asset bundle of the resource layer, a folder on disk, or memory.
// The toolkit names assets by their file name inside the package's bundle.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat::toolkit {

class IAssetSource {
public:
    virtual ~IAssetSource() = default;
    // The asset's bytes, or nothing when the source has no asset of that name.
    virtual std::optional<std::vector<std::uint8_t>> Load(const std::string& assetName) const = 0;
    virtual std::vector<std::string> AssetNames() const = 0;
    // A name for messages and for the package's asset path.
    virtual std::string Describe() const = 0;
};

}  // namespace plat::toolkit
