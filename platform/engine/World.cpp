/*
 * Owns the scene objects and drives their components from waking through starts and updates to
 * destruction. Components belong to their scene object; the lists here hold only handles, which
 * read as null once the component is gone. Callbacks may create or destroy things at nearly every
 * step, so passes walk by index up to a count taken at the start, and passDepth_ puts off
 * compaction until the outermost pass ends. Requested destroys wait in two queues until
 * ProcessDestroys, while DestroyNow acts at once.
 */
#include "platform/engine/World.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"

namespace plat::engine {

// Never destroyed, like the object registry: tearing objects down belongs to Engine::Shutdown, not to the
// end of the process, when the statics that components use may already be gone.
World& World::Get() {
    static World* world = new World();
    return *world;
}

// Takes ownership; the returned reference outlasts growth of objects_, because the vector moves
// the pointers and not the objects.
SceneObject& World::Adopt(std::unique_ptr<SceneObject> object) {
    objects_.push_back(std::move(object));
    return *objects_.back();
}

// Each component joins both update lists at first; CompactComponents later drops it from those
// whose function its type lacks.
void World::Register(Component& component) {
    components_.emplace_back(&component);
    updaters_.emplace_back(&component);
    fixedUpdaters_.emplace_back(&component);
}

void World::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
    // A snapshot of handles: the visitor may create or destroy objects.
    std::vector<Ref<SceneObject>> snapshot;
    snapshot.reserve(objects_.size());
    for (const auto& o : objects_) snapshot.emplace_back(o.get());
    // Objects created by the visitor are not visited, and those destroyed or being torn down by
    // then are skipped.
    for (const auto& ref : snapshot)
        if (SceneObject* o = ref.get(); o && !o->tearingDown_) visit(*o);
}

std::vector<Ref<Component>> World::ComponentsInOrder() const { return components_; }

void World::SuspendAwake() { ++awakeSuspended_; }

void World::ResumeAwake() {
    // Suspensions nest: after two suspends, the first resume only lowers the count to 1 and the
    // second wakes the batch. A resume without a suspend does nothing.
    if (awakeSuspended_ > 0 && --awakeSuspended_ == 0) {
        // The list is emptied before the loop, so an Awake that builds a batch of its own queues
        // into a fresh list.
        auto pending = std::move(pendingAwake_);
        pendingAwake_.clear();
        for (const auto& ref : pending)
            if (Component* c = ref.get()) WakeIfReady(*c);
    }
}

void World::WakeIfReady(Component& component) {
    if (component.awoken_ || component.destroyed_) return;
    if (awakeSuspended_ > 0) {
        pendingAwake_.emplace_back(&component);
        return;
    }
    // A component on an inactive object wakes when the object becomes active (WakeTree).
    if (!component.sceneObject().activeInHierarchy()) return;
    // Set before the call, so that waking the component again from within its own Awake, or from a
    // second queue entry, ends at the first check.
    component.awoken_ = true;
    startsPending_ = true;
    GuardCallback([&] { component.Awake(); });
}

void World::WakeTree(SceneObject& root) {
    // Candidates are gathered before any is woken, because an Awake may change the tree being
    // walked. WakeIfReady then checks each one again.
    std::vector<Ref<Component>> toWake;
    root.VisitPreOrder([&](const SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components_)
            if (!c->awoken_) toWake.emplace_back(c.get());
    });
    for (const auto& ref : toWake)
        if (Component* c = ref.get()) WakeIfReady(*c);
}

template <class Visit>
void World::ForEachComponent(Visit&& visit) {
    ++passDepth_;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = components_[i].get()) visit(*c);
    if (--passDepth_ == 0 && compactPending_) CompactComponents();
}

void World::RunStarts() {
    // Both generations are read before the pass, so a change made by a Start differs from the
    // stored value and makes the next call run.
    const std::uint64_t hierarchy = SceneObject::HierarchyGeneration();
    const std::uint64_t enabling = Component::EnableGeneration();
    if (!startsPending_ && hierarchy == startsHierarchyGeneration_ && enabling == startsEnableGeneration_) return;
    // Cleared first: a component that wakes during this pass is due in the next one.
    startsPending_ = false;
    startsHierarchyGeneration_ = hierarchy;
    startsEnableGeneration_ = enabling;
    ForEachComponent([](Component& c) {
        if (!c.awoken_ || c.started_ || c.destroyed_ || !c.enabled_ || !c.owner_->activeInHierarchy()) return;
        // Set first, so Start is called once even if it leads back into this pass.
        c.started_ = true;
        GuardCallback([&] { c.Start(); });
    });
}

template <void (Component::*Function)()>
void World::RunPass(std::vector<Ref<Component>>& list) {
    ++passDepth_;
    const std::uint64_t defaultsBefore = Component::defaultsRun_;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i].get();
        // The state is read at each component's turn, so one disabled or destroyed earlier in the
        // pass is skipped. Requiring started_ keeps updates from coming before Start.
        if (c && c->started_ && !c->destroyed_ && c->enabled_ && c->owner_->activeInHierarchy())
            GuardCallback([&] { (c->*Function)(); });
    }
    // A default ran: its component (not read again here, as the call may have destroyed it) leaves the
    // list with the next compaction, which drops every component whose type has no such function.
    if (Component::defaultsRun_ != defaultsBefore) compactPending_ = true;
    if (--passDepth_ == 0 && compactPending_) CompactComponents();
}

void World::RunFixedUpdates() { RunPass<&Component::FixedUpdate>(fixedUpdaters_); }

void World::RunUpdates() { RunPass<&Component::Update>(updaters_); }

// Needs only a woken component on an active object, so disabled or not yet started ones are told
// too.
void World::NotifyPause(bool paused) {
    ForEachComponent([paused](Component& c) {
        if (c.awoken_ && !c.destroyed_ && c.owner_->activeInHierarchy())
            GuardCallback([&] { c.OnApplicationPause(paused); });
    });
}

void World::NotifyQuit() {
    ForEachComponent([](Component& c) {
        if (c.awoken_ && !c.destroyed_ && c.owner_->activeInHierarchy()) GuardCallback([&] { c.OnApplicationQuit(); });
    });
}

// The flag keeps an object from being queued twice. The object still receives updates until the
// queue is processed, as the passes test destroyed_ and not this flag.
void World::RequestDestroy(SceneObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyObjects_.emplace_back(&object);
}

void World::RequestDestroy(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Debug::LogError("a transform cannot be destroyed on its own; destroy its scene object instead");
        return;
    }
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    destroyComponents_.emplace_back(&component);
}

void World::ProcessDestroys() {
    // OnDestroy hooks may ask for more destroys; those go in this same pass.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // Moved out before the walk, since an OnDestroy may append to the queue; the outer loop
        // picks up what was added.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (const auto& ref : components)
            if (Component* c = ref.get()) DestroyNow(*c);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (const auto& ref : objects)
            if (SceneObject* o = ref.get()) DestroyNow(*o);
    }
    if (compactPending_) CompactComponents();
}

void World::DestroyNow(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Debug::LogError("a transform cannot be destroyed on its own; destroy its scene object instead");
        return;
    }
    if (component.destroyed_) return;
    // Marked before the hook, so a destroy of the same component from its own OnDestroy returns at
    // once. A component that never woke gets no OnDestroy.
    component.destroyed_ = true;
    compactPending_ = true;
    if (component.awoken_) GuardCallback([&] { component.OnDestroy(); });
    SceneObject& owner = component.sceneObject();
    if (owner.tearingDown_) return;  // the owner's teardown frees it with the object
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        // Taken out of the list before it is freed, so its destructor runs with the list already
        // consistent. The component reference is dead after this block.
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
}

void World::DestroyNow(SceneObject& object) {
    if (object.tearingDown_) return;
    // While this is set, DestroyNow on one of the components frees nothing, which keeps the raw
    // pointers gathered below valid during the hooks.
    object.tearingDown_ = true;
    object.destroyRequested_ = true;
    std::vector<Component*> components;
    for (const auto& c : object.components_) components.push_back(c.get());
    for (Component* c : components)
        if (!c->destroyed_) {
            c->destroyed_ = true;
            if (c->awoken_) GuardCallback([&] { c->OnDestroy(); });
        }
    // A copy, because each child detaches itself from children_ as it is destroyed. Children go
    // after this object's own hooks and before its memory.
    std::vector<Ref<Transform>> children = object.transform().children_;
    for (const auto& child : children)
        if (Transform* t = child.get()) DestroyNow(t->sceneObject());
    // Must come before the erase, while the transform still exists to remove itself from its
    // parent.
    object.transform().DetachFromParent();
    EraseObject(&object);
}

void World::EraseObject(SceneObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == object; });
    if (it == objects_.end()) return;
    compactPending_ = true;
    std::unique_ptr<SceneObject> doomed = std::move(*it);
    objects_.erase(it);
}

void World::DestroyScene(int sceneHandle) {
    // Roots are gathered first, since DestroyNow erases from objects_; children go with their
    // root, so only the root's scene handle counts.
    std::vector<Ref<SceneObject>> roots;
    for (const auto& o : objects_)
        if (!o->transform().parent() && o->sceneHandle_ == sceneHandle) roots.emplace_back(o.get());
    for (const auto& ref : roots)
        if (SceneObject* o = ref.get()) DestroyNow(*o);
    CompactComponents();
}

void World::DestroyAll() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& o : objects_)
        if (!o->transform().parent()) roots.emplace_back(o.get());
    for (const auto& ref : roots)
        if (SceneObject* o = ref.get()) DestroyNow(*o);
    // Requests still queued, including those made by the hooks above, are dropped, and any
    // suspension ends with them.
    destroyObjects_.clear();
    destroyComponents_.clear();
    pendingAwake_.clear();
    awakeSuspended_ = 0;
    CompactComponents();
}

void World::CompactComponents() {
    // Never under a running pass, which walks the list by position.
    if (passDepth_ > 0) {
        compactPending_ = true;
        return;
    }
    compactPending_ = false;
    std::erase_if(components_, [](const Ref<Component>& r) { return !r.get(); });
    // This also drops live components without an Update of their own; they stay in components_ for
    // starts and notifications.
    std::erase_if(updaters_, [](const Ref<Component>& r) {
        const Component* c = r.get();
        return !c || !c->runsUpdate_;
    });
    std::erase_if(fixedUpdaters_, [](const Ref<Component>& r) {
        const Component* c = r.get();
        return !c || !c->runsFixedUpdate_;
    });
}

}  // namespace plat::engine
