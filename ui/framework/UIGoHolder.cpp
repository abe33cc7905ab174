/*
 * Shows scene objects inside UI graphs and remembers them for a joint cleanup. Load takes objects
 * from the pool and Instantiate makes them from a template, each with its own map keyed by path.
 * Both hand a new object to Place, which parents, scales and wraps it. ReleaseAll empties both
 * maps and the wrapper list, after which the holder can be used again.
 */
#include "ui/framework/UIGoHolder.h"

#include "core/assets/ObjectManager.h"
#include "core/assets/ResourceManager.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneObject.h"

namespace seekpix {

UIGoHolder::ObjectRef UIGoHolder::Load(const std::string& path, plat::engine::Transform* parent,
                                       plat::toolkit::GGraph* graph, plat::engine::Vector3 scale) {
    if (path.empty()) return {};
    // A held object is returned as it is: parent, graph and scale are ignored on a repeated call.
    // If the stored reference has become empty, IsLoaded is false and a new object replaces the
    // entry.
    if (IsLoaded(path)) return pooledObjects[path];
    ObjectRef object = ObjectManager::Instance().Spawn(path);
    if (!object) return {};
    pooledObjects[path] = object;
    Place(object, parent, graph, scale);
    return object;
}

void UIGoHolder::Place(const ObjectRef& object, plat::engine::Transform* parent, plat::toolkit::GGraph* graph,
                       plat::engine::Vector3 scale) {
    auto& transform = object->transform();
    transform.SetParent(parent, false);
    // Without a parent the object belongs to the view that shows it, not to the scene: views outlast scene
    // loads (the login view while the main scene loads beneath it, the loading curtain across the switch
    // it covers, the click layer for the whole run), and their objects must not go with the old scene.
    if (!parent) plat::engine::SceneObject::DontDestroyOnLoad(*object);
    // Position and scale are local to the parent, so they are set once the parent is in place.
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale(scale);
    auto wrapper = std::make_shared<plat::toolkit::GoWrapper>(object);
    std::string wrappedName = object->name();
    // A clone named Spark(Clone) gives the wrapper name Spark_UI, and a name without the suffix is
    // kept unchanged. Only the wrapper gets the new name here.
    if (const auto at = wrappedName.find(CloneSuffix); at != std::string::npos)
        wrappedName.replace(at, std::char_traits<char>::length(CloneSuffix), WrappedSuffix);
    wrapper->name = wrappedName;
    // Kept even when graph is null, so that ReleaseAll can dispose the wrapper in either case.
    wrappers.push_back(wrapper);
    if (graph) graph->SetNativeObject(wrapper);
}

bool UIGoHolder::IsLoaded(const std::string& path) const {
    const auto it = pooledObjects.find(path);
    return it != pooledObjects.end() && static_cast<bool>(it->second);
}

void UIGoHolder::ReleaseAll() {
    // The two maps are released differently because pooled objects belong to ObjectManager, while
    // those from Instantiate are destroyed directly.
    for (const auto& [path, object] : pooledObjects)
        if (object) ObjectManager::Instance().Release(object, true);
    for (const auto& [path, object] : createdObjects)
        if (object) plat::engine::SceneObject::Destroy(object.get());
    pooledObjects.clear();
    createdObjects.clear();
    for (const auto& wrapper : wrappers)
        if (wrapper) wrapper->Dispose();
    wrappers.clear();
}

UIGoHolder::ObjectRef UIGoHolder::LoadWithDefaultScale(const std::string& path, plat::engine::Transform* parent,
                                                       plat::toolkit::GGraph* graph) {
    return Load(path, parent, graph, {DefaultUniformScale, DefaultUniformScale, DefaultUniformScale});
}

UIGoHolder::ObjectRef UIGoHolder::Instantiate(const std::string& path, plat::engine::Transform* parent,
                                              plat::toolkit::GGraph* graph, plat::engine::Vector3 scale) {
    if (path.empty()) return {};
    // Looks only at createdObjects, so Load and Instantiate with the same path give two separate
    // objects.
    if (const auto it = createdObjects.find(path); it != createdObjects.end() && it->second) return it->second;
    const auto templ = ResourceManager::Instance().LoadAsset<plat::engine::ObjectTemplate>(path);
    if (!templ) return {};
    ObjectRef object = templ->Instantiate();
    if (!object) return {};
    createdObjects[path] = object;
    Place(object, parent, graph, scale);
    return object;
}

}  // namespace seekpix
