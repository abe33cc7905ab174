#pragma once
// A scene-object load task with its own arguments and callbacks. Declared with the bundle layer; nothing
// loads scene objects asynchronously.
#include <any>
#include <memory>

#include "core/assets/LoadCallbacks.h"
#include "core/assets/SceneObjectLoadTask.h"

namespace seekpix {

struct AsyncObjectLoadTask {
    std::shared_ptr<SceneObjectLoadTask> Task;
    std::any Arg1, Arg2, Arg3;
    LoadedObjectCallback OnLoaded;
    AsyncLoadCallback OnAsyncLoaded;

    void Reset() {
        Task.reset();
        Arg1.reset();
        Arg2.reset();
        Arg3.reset();
        OnLoaded = nullptr;
        OnAsyncLoaded = nullptr;
    }
};

}  // namespace seekpix
