#pragma once
// Component types by the name that scene files and object templates give in "type". The engine's own
// components are registered from the start; the game registers its own component types at launch.
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/SceneObject.h"

namespace plat::engine {

class Component;
class SceneObject;

class ComponentRegistry {
public:
    using Factory = std::function<Component&(SceneObject&)>;

    // A second registration of a name replaces the first.
    static void Register(std::string typeName, Factory factory);
    template <class T>
    static void Register(std::string typeName) {
        Register(std::move(typeName), [](SceneObject& o) -> Component& { return o.template AddComponent<T>(); });
    }
    static bool IsRegistered(std::string_view typeName);
    // Adds a component of the named type to the object; nullptr for an unknown name.
    static Component* Create(std::string_view typeName, SceneObject& object);
};

}  // namespace plat::engine
