#pragma once
// The store of every live scene object and the order in which the engine calls components. Internal to the
// engine: game code uses SceneObject, SceneManager and Engine. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"

namespace plat::engine {

class Component;
class SceneObject;

class World {
public:
    static World& Get();

    // --- storage ---------------------------------------------------------------------------------------
    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    void Register(Component& component);
    void ForEachObject(const std::function<void(SceneObject&)>& visit) const;
    std::vector<Ref<Component>> ComponentsInOrder() const;
    // Calls visit for every live component in registration order, in place: components added meanwhile
    // first run in the next pass; ones destroyed meanwhile are skipped from then on (their handles read as
    // none, and the list is compacted only once no pass runs).
    template <class Visit>
    void ForEachComponent(Visit&& visit);

    // --- lifecycle -------------------------------------------------------------------------------------
    // While suspended (a scene or template being built), Awake waits until every object and property of
    // the batch exists, as a loaded scene's components expect.
    void SuspendAwake();
    void ResumeAwake();
    // Holds Awake back while a tree is built and resumes it however the build ends, so that a failed build
    // never leaves the engine suspended.
    struct AwakeSuspension {
        AwakeSuspension() { Get().SuspendAwake(); }
        ~AwakeSuspension() { Get().ResumeAwake(); }
        AwakeSuspension(const AwakeSuspension&) = delete;
        AwakeSuspension& operator=(const AwakeSuspension&) = delete;
    };
    void WakeIfReady(Component& component);
    void WakeTree(SceneObject& root);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void NotifyPause(bool paused);
    void NotifyQuit();

    void RequestDestroy(SceneObject& object);
    void RequestDestroy(Component& component);
    void ProcessDestroys();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    // Every root object of a scene (loading replaces the active scene).
    void DestroyScene(int sceneHandle);
    // Everything, the surviving scene included (engine shutdown and test fixtures).
    void DestroyAll();

private:
    World() = default;
    void CompactComponents();
    // One pass of Update or FixedUpdate over its list, as ForEachComponent walks components_; a component
    // whose type turns out to have no such function of its own leaves the list once no pass runs.
    template <void (Component::*Function)()>
    void RunPass(std::vector<Ref<Component>>& list);
    void EraseObject(SceneObject* object);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Ref<Component>> components_;
    // The components that may have an Update or a FixedUpdate of their own, in registration order: most
    // (every transform among them) have neither, and the frame's two passes need not visit them.
    std::vector<Ref<Component>> updaters_;
    std::vector<Ref<Component>> fixedUpdaters_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    int awakeSuspended_ = 0;
    int passDepth_ = 0;
    bool compactPending_ = false;  // components died, or left a pass: their handles wait to be dropped
    // Whether a component may be due for its Start: one woke, or any activation, re-parenting or enabling
    // happened since the last pass of starts, which otherwise has nothing to do.
    bool startsPending_ = true;
    std::uint64_t startsHierarchyGeneration_ = 0;
    std::uint64_t startsEnableGeneration_ = 0;
};

}  // namespace plat::engine
