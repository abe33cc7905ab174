#pragma once
// Base of every component: a piece of behaviour or data attached to one scene object, which owns it.
// The engine calls the lifecycle hooks from its frame (see Engine.h for the order):
//   Awake               when the component is created (or, on an inactive object, when it first becomes active)
//   Start               once, before the component's first frame, at the next "component starts" step
//   FixedUpdate         on each fixed step (0.02 s of game time)
//   Update              once per frame
//   OnApplicationPause  when the app is paused (true) or resumed (false)
//   OnApplicationQuit   when the app quits, before objects are torn down
//   OnDestroy           when the component or its object is destroyed
// Frame hooks run only while the component is enabled and its object is active in the hierarchy. Every hook
// runs inside the engine's guard: an exception that escapes is logged as "Exception" and the frame goes on.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/EngineObject.h"
#include "platform/engine/Ref.h"

namespace plat::engine {

class SceneObject;
class Transform;
class World;

class Component : public EngineObject {
public:
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    // The first name this accessor had; kept only until the code written against it has moved over.
    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) {
        if (enabled && !enabled_) ++enableGeneration_;
        enabled_ = enabled;
    }
    // Changes whenever any component is enabled: one that waits for its Start may now be due.
    static std::uint64_t EnableGeneration() { return enableGeneration_; }
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void Start() {}
    // The defaults do nothing, and say so: the frame's passes then leave the component out from then on.
    // An override therefore never calls them.
    virtual void Update() {
        runsUpdate_ = false;
        ++defaultsRun_;
    }
    virtual void FixedUpdate() {
        runsFixedUpdate_ = false;
        ++defaultsRun_;
    }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}
    // The component's properties from a scene file or an object template. Unknown keys are ignored; a
    // value of the wrong type throws FormatException, which fails the load.
    virtual void LoadProperties(const nlohmann::json& /*properties*/) {}

private:
    friend class SceneObject;
    friend class World;
    friend class ObjectTemplate;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    static inline std::uint64_t enableGeneration_ = 0;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    // False once the default Update or FixedUpdate has run: the type has none of its own.
    bool runsUpdate_ = true;
    bool runsFixedUpdate_ = true;
    // Counts the runs of those defaults: a pass that sees it move has components to leave its list.
    static inline std::uint64_t defaultsRun_ = 0;
};

}  // namespace plat::engine

// The component templates need the complete SceneObject; SceneObject.h defines them after its class.
#include "platform/engine/SceneObject.h"
