#pragma once
// One manifest entry: an asset the game can load, its key, and where it lives.
#include <cstdint>
#include <string>
#include <vector>

namespace seekpix {

struct ABBase {
    std::string Path;        // the asset's path as the game requests it
    std::uint32_t CRC = 0;   // Crc32::Compute(Path)
    std::string ABName;      // file name of the bundle that holds the asset
    std::string AssetName;   // the asset's name inside that bundle
    std::vector<std::string> ABDependencies;  // bundles to load before ABName
};

}  // namespace seekpix
