#include "platform/engine/assets/TemplateAsset.h"

#include <string_view>

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace plat::engine {
namespace {

// Gives the sprite renderers of a built tree the sprites their descriptions name. The tree was built from the
// description in order, children and sprite renderers alike, so the two are walked side by side.
void ResolveSprites(const nlohmann::json& description, SceneObject& object, const TemplateAsset::SpriteResolver& resolve) {
    if (auto components = description.find("components"); components != description.end()) {
        auto renderers = object.GetComponents<SpriteRenderer>();
        std::size_t next = 0;
        for (const auto& component : *components) {
            if (component.value("type", std::string()) != "SpriteRenderer" || next >= renderers.size()) continue;
            SpriteRenderer* renderer = renderers[next++];
            if (auto sprite = component.find("sprite"); sprite != component.end() && sprite->is_string())
                renderer->sprite = resolve(sprite->get<std::string>());
        }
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
