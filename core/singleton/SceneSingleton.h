#pragma once
// Base of the services that must be components on a scene object and outlive scene loads. The first copy
// registers itself and moves its object into the scene that survives loads; any later copy (a scene that
// holds one is loaded again) destroys its own object when it is created.
//
// Subclasses that override Awake call SceneSingleton<T>::Awake() first and stop when IsRegisteredInstance()
// is false afterwards. Main thread only.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace seekpix {

template <class T>
class SceneSingleton : public plat::engine::Component {
public:
    // The registered component; else the first active one in the loaded scenes; else a new one on a new
    // object named after the class, kept out of saving and asset unloading.
    static T& Instance() {
        if (T* live = instance_.get()) return *live;
        if (T* found = plat::engine::SceneObject::FindObjectOfType<T>()) {
            instance_ = found;
            return *found;
        }
        auto object = plat::engine::SceneObject::Create(TypeName());
        object->SetHideFlags(plat::engine::HideFlags::DontSave);
        T& created = object->template AddComponent<T>();
        instance_ = &created;
        return created;
    }

    static bool HasInstance() { return static_cast<bool>(instance_); }

    // The class's name without its namespace ("LevelSceneManager").
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
        const auto scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }

protected:
    SceneSingleton() = default;

    void Awake() override {
        plat::engine::SceneObject::DontDestroyOnLoad(gameObject());
        T* self = static_cast<T*>(this);
        if (T* live = instance_.get(); live && live != self) {
            plat::engine::SceneObject::Destroy(&gameObject());
            return;
        }
        instance_ = self;
    }

    bool IsRegisteredInstance() const { return instance_.get() == static_cast<const T*>(this); }

private:
    static inline plat::engine::Ref<T> instance_;
};

}  // namespace seekpix
