#pragma once
// A queued request for one asset. Declared with the bundle layer; nothing queues requests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/AsyncObjectLoadTask.h"
#include "core/assets/LoadPriority.h"

namespace seekpix {

struct AssetLoadRequest {
    std::uint32_t Crc = 0;
    std::string Path;
    bool IsSprite = false;
    LoadPriority Priority = LoadPriority::LOW;
    std::vector<std::shared_ptr<AsyncObjectLoadTask>> Tasks;

    void Reset() {
        Crc = 0;
        Path.clear();
        IsSprite = false;
        Tasks.clear();
        Priority = LoadPriority::LOW;
    }
};

}  // namespace seekpix
