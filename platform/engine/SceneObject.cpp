/*
 * Builds scene objects, ties components to them and answers whether they are active, which scene
 * they are in and which ones match a name or tag. A new object gets its transform, then its scene,
 * and is then handed to World, which also does the waking and the destroying. Activity is cached
 * per object against one shared generation counter, so a change to one object makes the cached
 * answers of all of them stale.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace plat::engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform_ = transform.get();
    // transform_ is a plain pointer to a transform that components_ owns, so the transform has to
    // stay in that list as long as the object lives.
    Attach(std::move(transform));
}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    object->sceneHandle_ = SceneManager::ActiveSceneHandle();
    return &World::Get().Adopt(std::move(object));
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before World can wake the component, since GetComponent in an Awake goes through owner_.
    c.owner_ = this;
    components_.push_back(std::move(component));
    World::Get().Register(c);
    World::Get().WakeIfReady(c);
}

// Walks up until it meets an inactive object, and caches the answer for this object alone. The
// shared generation starts at 1 and the cached one at 0, so the first query ends up here.
bool SceneObject::ComputeActiveInHierarchy() const {
    bool active = true;
    for (const SceneObject* o = this; o && active;) {
        active = o->activeSelf_;
        const Transform* parent = o->transform_->parent();
        o = parent ? &parent->sceneObject() : nullptr;
    }
    activeInHierarchyCache_ = active;
    activeCacheGeneration_ = hierarchyGeneration_;
    return active;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Must come before the query below, or a stale cached false would skip the wake. Under an
    // inactive parent the query is still false and nothing wakes.
    HierarchyChanged();
    if (active && activeInHierarchy()) World::Get().WakeTree(*this);
}

Scene SceneObject::scene() const {
    return Scene(const_cast<SceneObject*>(this)->transform().root().sceneObject().sceneHandle_);
}

std::vector<Component*> SceneObject::components() const {
    std::vector<Component*> list;
    for (const auto& c : components_)
        if (!c->destroyed_) list.push_back(c.get());
    return list;
}

void SceneObject::VisitPreOrder(const std::function<void(const SceneObject&)>& visit) const {
    visit(*this);
    for (const auto& child : transform_->children_)
        if (const Transform* t = child.get()) t->sceneObject().VisitPreOrder(visit);
}

void SceneObject::ForEachObject(const std::function<void(SceneObject&)>& visit) { World::Get().ForEachObject(visit); }

Ref<SceneObject> SceneObject::Find(std::string_view name) {
    Ref<SceneObject> found;
    ForEachObject([&](SceneObject& o) {
        // The visit can't be stopped early, so found holds on to the first match.
        if (!found && o.name_ == name && o.activeInHierarchy()) found = &o;
    });
    return found;
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    Ref<SceneObject> found;
    ForEachObject([&](SceneObject& o) {
        if (!found && o.tag_ == tag && o.activeInHierarchy()) found = &o;
    });
    return found;
}

std::vector<Ref<SceneObject>> SceneObject::FindSceneObjectsWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    ForEachObject([&](SceneObject& o) {
        if (o.tag_ == tag && o.activeInHierarchy()) found.emplace_back(&o);
    });
    return found;
}

void SceneObject::Destroy(EngineObject* object) {
    // A null pointer fails both casts, so nothing happens.
    if (auto* o = dynamic_cast<SceneObject*>(object)) World::Get().RequestDestroy(*o);
    else if (auto* c = dynamic_cast<Component*>(object)) World::Get().RequestDestroy(*c);
}

void SceneObject::DestroyImmediate(EngineObject* object) {
    if (auto* o = dynamic_cast<SceneObject*>(object)) World::Get().DestroyNow(*o);
    else if (auto* c = dynamic_cast<Component*>(object)) World::Get().DestroyNow(*c);
}

void SceneObject::DontDestroyOnLoad(SceneObject& object) {
    // Marking the root takes the whole tree along, since scene() reads the root's handle.
    object.transform().root().sceneObject().sceneHandle_ = SceneManager::DontDestroyOnLoadHandle;
}

}  // namespace plat::engine
