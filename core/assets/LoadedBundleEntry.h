#pragma once
// A bundle with a number. Declared with the bundle layer; nothing uses it.
#include <memory>

#include "platform/engine/assets/AssetBundle.h"

namespace seekpix {

struct LoadedBundleEntry {
    int RefCount = 0;
    std::shared_ptr<plat::engine::AssetBundle> Bundle;

    void Reset() {
        RefCount = 0;
        Bundle.reset();
    }
};

}  // namespace seekpix
