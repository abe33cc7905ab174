#pragma once
// Assets as files of one folder (tests, the editor and runs without bundles).
#include <filesystem>

#include "platform/toolkit/IAssetSource.h"

namespace plat::toolkit {

class DirectoryAssetSource : public IAssetSource {
public:
    explicit DirectoryAssetSource(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::optional<std::vector<std::uint8_t>> Load(const std::string& assetName) const override;
    std::vector<std::string> AssetNames() const override;
    std::string Describe() const override { return folder_.string(); }

private:
    std::filesystem::path folder_;
};

}  // namespace plat::toolkit
