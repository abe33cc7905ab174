#include "platform/engine/assets/TemplateAsset.h"

#include <string_view>

#include "platform/engine/SceneObject.h"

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

}  // namespace

TemplateAsset::TemplateAsset(std::string name, std::span<const std::uint8_t> json)
    : Asset(std::move(name), AssetKind::Template), template_(ObjectTemplate::Parse(CheckedText(json))) {}

Ref<SceneObject> TemplateAsset::Instantiate(Transform* parent) const {
    if (!IsLoaded()) return nullptr;
    Ref<SceneObject> copy = template_.Instantiate(parent);
    if (copy) copy->SetName(copy->name() + std::string(CloneSuffix));
    return copy;
}

void TemplateAsset::ReleaseData() { template_ = ObjectTemplate(); }

}  // namespace plat::engine
