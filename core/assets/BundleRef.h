#pragma once
// An open bundle and the number of its holders. Records come from the bundle manager's RecordPool.
#include <cstdint>
#include <memory>

#include "platform/engine/assets/AssetBundle.h"

namespace seekpix {

struct BundleRef {
    std::uint32_t Crc = 0;  // not used: the bundle table's key is the CRC
    int RefCount = 0;
    std::shared_ptr<plat::engine::AssetBundle> Bundle;
};

}  // namespace seekpix
