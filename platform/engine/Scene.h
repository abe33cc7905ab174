#pragma once
// A loaded scene, by handle. The value stays cheap to copy; its name and objects are looked up in the
// scene manager, and a scene that has been replaced reads as not loaded.
#include <string>
#include <vector>

#include "platform/engine/Ref.h"

namespace plat::engine {

class SceneObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    // The file the scene was read from; empty for scenes built in code.
    std::string path() const;
    std::vector<Ref<SceneObject>> GetRootSceneObjects() const;

    bool operator==(const Scene& o) const { return handle_ == o.handle_; }

private:
    int handle_ = 0;
};

}  // namespace plat::engine
