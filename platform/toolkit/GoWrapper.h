#pragma once
// Shows scene objects (effects, skeletal animations) inside the UI: a graph hosts a wrapper, and the
// renderer draws the wrapped scene object at the graph's place in UI order (scene objects in UI graphs use UI
// pixels with y up). The scene object stays owned by its scene; the wrapper holds only a reference that the
// engine layer gives it.
#include <memory>
#include <string>

namespace plat::toolkit {

class GoWrapper {
public:
    GoWrapper() = default;
    explicit GoWrapper(std::shared_ptr<void> sceneObject) : sceneObject_(std::move(sceneObject)) {}

    // The name of the wrapper's own scene object.
    std::string name;
    const std::shared_ptr<void>& sceneObject() const { return sceneObject_; }
    void SetWrapTarget(std::shared_ptr<void> sceneObject) { sceneObject_ = std::move(sceneObject); }

    // Drops the reference; the scene object itself is released by its owner.
    void Dispose() {
        sceneObject_.reset();
        disposed_ = true;
    }
    bool isDisposed() const { return disposed_; }

private:
    std::shared_ptr<void> sceneObject_;
    bool disposed_ = false;
};

}  // namespace plat::toolkit
