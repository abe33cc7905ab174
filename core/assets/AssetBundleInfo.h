#pragma once
// What is known of one loadable asset and its bundle. Declared with the bundle layer; nothing uses it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/ResourceErrorLog.h"
#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/AssetBundle.h"

namespace seekpix {

struct AssetBundleInfo {
    std::uint32_t Crc = 0;
    std::string Path;
    std::string BundleName;
    std::vector<std::string> Dependencies;
    std::shared_ptr<plat::engine::AssetBundle> Bundle;
    int InstanceId = 0;
    std::shared_ptr<plat::engine::Asset> Asset;
    bool IsLoaded = false;

    int RefCount() const { return refCount_; }
    // A count below zero is reported and kept, as the resource manager does with its own counts.
    void SetRefCount(int count) {
        if (count < 0) ReportResourceError("AssetBundleInfo: reference count below zero: " + Path);
        refCount_ = count;
    }

private:
    int refCount_ = 0;
};

}  // namespace seekpix
