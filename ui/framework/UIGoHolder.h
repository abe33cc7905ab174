#pragma once
// Keeps the scene objects a view shows inside its graphs (effects, skeletal animations): taken from the
// object pool, parented and wrapped for the UI, and all given back when the view goes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GoWrapper.h"

namespace seekpix {

class UIGoHolder {
public:
    using ObjectRef = plat::engine::Ref<plat::engine::SceneObject>;

    // Wrapped scene objects are renamed from the template's clone name to this UI form.
    static constexpr const char* CloneSuffix = "(Clone)";
    static constexpr const char* WrappedSuffix = "_UI";
    static constexpr float DefaultUniformScale = 192;

    // The object of the template at path, shown in the graph: the held one when the path is loaded already.
    // None for an empty path, and when the pool cannot make the object (then nothing is parented or wrapped).
    ObjectRef Load(const std::string& path, plat::engine::Transform* parent, plat::toolkit::GGraph* graph,
                   plat::engine::Vector3 scale);
    bool IsLoaded(const std::string& path) const;
    // Gives every pooled object back (destroyed), destroys the directly made ones and disposes the wrappers.
    void ReleaseAll();

    // Kept with the class; no screen calls these.
    ObjectRef LoadWithDefaultScale(const std::string& path, plat::engine::Transform* parent, plat::toolkit::GGraph* graph);
    ObjectRef Instantiate(const std::string& path, plat::engine::Transform* parent, plat::toolkit::GGraph* graph,
                          plat::engine::Vector3 scale);

    std::size_t WrapperCount() const { return wrappers.size(); }

private:
    void Place(const ObjectRef& object, plat::engine::Transform* parent, plat::toolkit::GGraph* graph,
               plat::engine::Vector3 scale);

    std::map<std::string, ObjectRef> pooledObjects;
    std::map<std::string, ObjectRef> createdObjects;
    std::vector<std::shared_ptr<plat::toolkit::GoWrapper>> wrappers;
};

}  // namespace seekpix
