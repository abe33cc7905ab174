#pragma once
// One loadable asset: made from a manifest entry when the manifest is read, and the resource manager's cache
// record of the asset once it is loaded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/AssetBundle.h"

namespace seekpix {

struct ResItem {
    std::uint32_t Crc = 0;
    int InstanceId = 0;
    std::string AssetName;
    float LastUseTime = 0;
    std::shared_ptr<plat::engine::Asset> Asset;
    int RefCount = 0;
    std::string BundleName;
    std::shared_ptr<plat::engine::AssetBundle> Bundle;
    std::vector<std::string> Dependencies;
};

}  // namespace seekpix
