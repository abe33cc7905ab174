/*
 * Maps type names to factories that add a component of that type to a scene object. The map is
 * filled with the engine's own types on first use, and later registrations join the same map.
 * Creation looks the name up and runs the stored factory, so an unknown name leaves the object
 * untouched.
 */
#include "platform/engine/ComponentRegistry.h"

#include <map>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PolygonCollider2D.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/widgets/UIButton.h"
#include "platform/engine/widgets/UICanvas.h"
#include "platform/engine/widgets/UIImage.h"
#include "platform/engine/widgets/UIInputField.h"
#include "platform/engine/widgets/UIRect.h"
#include "platform/engine/widgets/UIScrollList.h"
#include "platform/engine/widgets/UIText.h"

namespace plat::engine {
namespace {

// Being a function-local static, the map is ready even for a registration made while other statics
// are initialised. std::less<> lets lookups take a string_view without building a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories = [] {
        std::map<std::string, ComponentRegistry::Factory, std::less<>> builtIn;
        // The type cannot be deduced from the name argument, so each call below spells out
        // operator() with its template argument.
        auto add = [&]<class T>(const char* name) {
            builtIn[name] = [](SceneObject& o) -> Component& { return o.AddComponent<T>(); };
        };
        add.operator()<SpriteRenderer>("SpriteRenderer");
        add.operator()<Camera>("Camera");
        add.operator()<BoxCollider2D>("BoxCollider2D");
        add.operator()<CircleCollider2D>("CircleCollider2D");
        add.operator()<PolygonCollider2D>("PolygonCollider2D");
        add.operator()<ParticleSystem>("ParticleSystem");
        add.operator()<AudioSource>("AudioSource");
        add.operator()<AudioListener>("AudioListener");
        add.operator()<UICanvas>("UICanvas");
        add.operator()<UIRect>("UIRect");
        add.operator()<UIImage>("UIImage");
        add.operator()<UIText>("UIText");
        add.operator()<UIButton>("UIButton");
        add.operator()<UIInputField>("UIInputField");
        add.operator()<UIScrollList>("UIScrollList");
        return builtIn;
    }();
    return factories;
}

}  // namespace

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    // This also replaces a built-in entry; components already created stay as they are.
    Factories()[std::move(typeName)] = std::move(factory);
}

bool ComponentRegistry::IsRegistered(std::string_view typeName) { return Factories().contains(typeName); }

Component* ComponentRegistry::Create(std::string_view typeName, SceneObject& object) {
    auto it = Factories().find(typeName);
    if (it == Factories().end()) return nullptr;
    return &it->second(object);
}

}  // namespace plat::engine
