/*
 * Answers questions about a scene by looking its handle up in SceneManager's records, so copies of
 * a Scene agree and none holds a stale name or state.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

namespace plat::engine {

bool Scene::IsValid() const { return SceneManager::Record(handle_) != nullptr; }

bool Scene::isLoaded() const {
    const auto* r = SceneManager::Record(handle_);
    return r && r->loaded;
}

std::string Scene::name() const {
    const auto* r = SceneManager::Record(handle_);
    return r ? r->name : std::string();
}

std::string Scene::path() const {
    const auto* r = SceneManager::Record(handle_);
    return r ? r->path : std::string();
}

std::vector<Ref<SceneObject>> Scene::GetRootSceneObjects() const {
    std::vector<Ref<SceneObject>> roots;
    // Roots are filtered out of all the transforms found, so the cost grows with the number of
    // objects rather than of roots.
    for (auto* o : SceneObject::FindObjectsOfType<Transform>(true))
        if (!o->parent() && o->sceneObject().scene() == *this) roots.emplace_back(&o->sceneObject());
    return roots;
}

}  // namespace plat::engine
