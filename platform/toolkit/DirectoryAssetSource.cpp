#include "platform/toolkit/DirectoryAssetSource.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace plat::toolkit {

std::optional<std::vector<std::uint8_t>> DirectoryAssetSource::Load(const std::string& assetName) const {
    // Asset names are plain file names; anything that climbs out of the folder is not an asset of it.
    const std::filesystem::path name(assetName);
    if (assetName.empty() || name.is_absolute() || name.has_parent_path()) return std::nullopt;
    std::ifstream in(folder_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> DirectoryAssetSource::AssetNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace plat::toolkit
