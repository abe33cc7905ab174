#pragma once
// One pending load of a scene object from a template. Declared with the bundle layer; nothing loads scene
// objects asynchronously.
#include <any>
#include <cstdint>
#include <memory>

#include "core/assets/AssetBundleInfo.h"
#include "core/assets/LoadCallbacks.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace seekpix {

struct SceneObjectLoadTask {
    std::int64_t Id = 0;
    std::uint32_t Crc = 0;
    bool SetParentToSceneRoot = false;
    plat::engine::Ref<plat::engine::SceneObject> Object;
    std::shared_ptr<AssetBundleInfo> Info;
    bool IsCancelled = false;
    bool IsPending = true;
    LoadedObjectCallback OnLoaded;
    std::any Arg1, Arg2, Arg3;

    void Reset() {
        Id = 0;
        Crc = 0;
        SetParentToSceneRoot = false;
        Object = nullptr;
        Info.reset();
        IsCancelled = false;
        IsPending = true;
        OnLoaded = nullptr;
        Arg1.reset();
        Arg2.reset();
        Arg3.reset();
    }
};

}  // namespace seekpix
