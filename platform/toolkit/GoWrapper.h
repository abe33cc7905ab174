#pragma once
// Shows scene objects (effects, skeletal animations) inside the UI: a graph hosts a wrapper, and the
// renderer draws the wrapped scene object and its children at the graph's place in UI order (scene objects
// in UI graphs use UI pixels with y up). The scene object stays owned by its scene; the wrapper keeps a
// handle, which reads as none once the object is destroyed.
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace plat::toolkit {

class GoWrapper {
public:
    GoWrapper() = default;
    explicit GoWrapper(plat::engine::Ref<plat::engine::SceneObject> target) : target_(target) {}

    // The name of the wrapper as a scene-side node (the screens rename it after what it holds).
    std::string name;
    plat::engine::Ref<plat::engine::SceneObject> wrapTarget() const { return target_; }
    void SetWrapTarget(plat::engine::Ref<plat::engine::SceneObject> target) { target_ = target; }

    // Drops the handle; the scene object itself is released by its owner (the object pool).
    void Dispose() {
        target_ = nullptr;
        disposed_ = true;
    }
    bool isDisposed() const { return disposed_; }

private:
    plat::engine::Ref<plat::engine::SceneObject> target_;
    bool disposed_ = false;
};

}  // namespace plat::toolkit
