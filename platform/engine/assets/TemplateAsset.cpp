#include "platform/engine/assets/TemplateAsset.h"

#include <string_view>

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

#include "platform/engine/Exceptions.h"

namespace plat::engine {
namespace {

// Templates are checked and built recursively, one level per nested object; a bundle from outside must not
// be able to exhaust the stack with a deeply nested file.
constexpr int MaxNesting = 256;

std::string_view CheckedText(std::span<const std::uint8_t> json) {
    const std::string_view text(reinterpret_cast<const char*>(json.data()), json.size());
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > MaxNesting) throw FormatException("object template nested too deeply");
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return text;
}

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

TemplateAsset::TemplateAsset(std::string name, std::span<const std::uint8_t> json)
    : Asset(std::move(name), AssetKind::Template), template_(ObjectTemplate::Parse(CheckedText(json))) {}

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
