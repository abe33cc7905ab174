#pragma once
// One scene object made by the object pool from a template: the template's key and cache record, the copy,
// and whether it waits idle in the pool.
#include <cstdint>
#include <memory>

#include "core/assets/ResItem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace seekpix {

struct PoolObjectItem {
    std::uint32_t Crc = 0;
    int InstanceId = 0;
    std::shared_ptr<seekpix::ResItem> ResItem;
    plat::engine::Ref<plat::engine::SceneObject> Object;
    bool InPool = false;

    void Clear() {
        Crc = 0;
        InstanceId = 0;
        ResItem.reset();
        Object = nullptr;
        InPool = false;
    }
};

}  // namespace seekpix
