#include "platform/engine/assets/TemplateAsset.h"

#include <string_view>

#include <algorithm>

#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace plat::engine {
namespace {

// Gives the components of type T, in the order the description lists them, the sprites it names.
template <class T>
void ResolveSpritesOf(const char* typeName, const nlohmann::json& components, SceneObject& object,
                      const TemplateAsset::SpriteResolver& resolve) {
    auto built = object.GetComponents<T>();
    std::size_t next = 0;
    for (const auto& component : components) {
        if (component.value("type", std::string()) != typeName || next >= built.size()) continue;
        T* target = built[next++];
        if (auto sprite = component.find("sprite"); sprite != component.end() && sprite->is_string())
            target->sprite = resolve(sprite->get<std::string>());
    }
}

// Gives the sprite renderers and particle systems of a built tree the sprites their descriptions name. The tree
// was built from the description in order, children and components alike, so the two are walked side by side.
void ResolveSprites(const nlohmann::json& description, SceneObject& object, const TemplateAsset::SpriteResolver& resolve) {
    if (auto components = description.find("components"); components != description.end()) {
        ResolveSpritesOf<SpriteRenderer>("SpriteRenderer", *components, object, resolve);
        ResolveSpritesOf<ParticleSystem>("ParticleSystem", *components, object, resolve);
    }
    if (auto children = description.find("children"); children != description.end()) {
        const int count = std::min(static_cast<int>(children->size()), object.transform().childCount());
        for (int i = 0; i < count; ++i)
            ResolveSprites((*children)[static_cast<std::size_t>(i)], object.transform().GetChild(i)->sceneObject(),
                           resolve);
    }
}

}  // namespace

// Parse refuses text nested deeper than ObjectTemplate::MaxNesting before anything recurses into it, which
// also bounds the sprite walk above.
TemplateAsset::TemplateAsset(std::string name, std::span<const std::uint8_t> json)
    : Asset(std::move(name), AssetKind::Template),
      template_(ObjectTemplate::Parse(std::string_view(reinterpret_cast<const char*>(json.data()), json.size()))) {}

Ref<SceneObject> TemplateAsset::Instantiate(Transform* parent, const SpriteResolver& resolveSprite) const {
    if (!IsLoaded()) return nullptr;
    Ref<SceneObject> copy = template_.Instantiate(parent);
    if (!copy) return copy;
    copy->SetName(copy->name() + std::string(CloneSuffix));
    if (resolveSprite) ResolveSprites(template_.description(), *copy, resolveSprite);
    return copy;
}

void TemplateAsset::ReleaseData() { template_ = ObjectTemplate(); }

}  // namespace plat::engine
