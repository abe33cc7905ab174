#pragma once
// The bundle manifest: every asset that can be loaded. Written by the packer, read at start-up.
#include <vector>

#include "core/assets/ABBase.h"

namespace seekpix {

struct AssetBase {
    std::vector<ABBase> ABbaseList;
};

}  // namespace seekpix
