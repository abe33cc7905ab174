#pragma once
// A scene object: a named, tagged node of a scene with a transform and a list of components. Its scene owns
// it; code keeps it through Ref<SceneObject>, which reads as none once the object is destroyed.
//
// Destroy marks the object (or a component) and the engine tears it down at the end of the frame, after
// the UI update; DestroyImmediate tears it down at once. Destroying an object destroys its children.
// DontDestroyOnLoad moves an object's root into the scene that survives scene loads.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"

namespace plat::engine {

class Transform;

class SceneObject final : public EngineObject {
public:
    static constexpr const char* DefaultName = "New Scene Object";
    static constexpr const char* Untagged = "Untagged";

    // A new active object at the root of the active scene, with only its transform.
    static Ref<SceneObject> Create(std::string name = DefaultName);

    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    HideFlags hideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

    bool activeSelf() const { return activeSelf_; }
    // Cached: recomputed only after an activation or a re-parenting somewhere, which is rare, since the engine
    // asks it of every component several times a frame.
    bool activeInHierarchy() const {
        return activeCacheGeneration_ == hierarchyGeneration_ ? activeInHierarchyCache_ : ComputeActiveInHierarchy();
    }
    // Changes with every activation and re-parenting of any object: whatever it held, an object's
    // activeInHierarchy may have changed since.
    static std::uint64_t HierarchyGeneration() { return hierarchyGeneration_; }
    // Activating an object wakes the components that were created while it (or a parent) was inactive.
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    // The scene of the object's root.
    Scene scene() const;
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Adds a component; its Awake runs at once when the object is active in the hierarchy.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) found.push_back(t);
        return found;
    }
    // Depth-first, pre-order, the object itself first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitPreOrder([&](const SceneObject& o) {
            if (found || (!includeInactive && !o.activeInHierarchy())) return;
            found = o.GetComponent<T>();
        });
        return found;
    }
    std::vector<Component*> components() const;

    // --- finding (active objects of the loaded scenes only, in creation order) ---------------------------
    static Ref<SceneObject> Find(std::string_view name);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindSceneObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachObject([&](SceneObject& o) {
            if (!found && (includeInactive || o.activeInHierarchy())) found = o.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        ForEachObject([&](SceneObject& o) {
            if (includeInactive || o.activeInHierarchy())
                for (T* t : o.GetComponents<T>()) found.push_back(t);
        });
        return found;
    }

    // --- lifetime ----------------------------------------------------------------------------------------
    // Nothing for nullptr. Destroying a transform alone is refused (an error is logged): destroy its object.
    static void Destroy(EngineObject* object);
    static void DestroyImmediate(EngineObject* object);
    static void DontDestroyOnLoad(SceneObject& object);

private:
    friend class World;
    friend class Transform;

    explicit SceneObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void VisitPreOrder(const std::function<void(const SceneObject&)>& visit) const;
    bool ComputeActiveInHierarchy() const;
    static void HierarchyChanged() { ++hierarchyGeneration_; }
    static void ForEachObject(const std::function<void(SceneObject&)>& visit);

    std::string name_;
    std::string tag_ = Untagged;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool tearingDown_ = false;
    HideFlags hideFlags_ = HideFlags::None;
    int sceneHandle_ = 0;  // meaningful on roots; children belong to their root's scene
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    static inline std::uint64_t hierarchyGeneration_ = 1;
    mutable std::uint64_t activeCacheGeneration_ = 0;
    mutable bool activeInHierarchyCache_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace plat::engine

#include "platform/engine/Transform.h"
