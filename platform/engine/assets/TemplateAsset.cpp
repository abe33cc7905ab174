#include "platform/engine/assets/TemplateAsset.h"

#include <string_view>

#include "platform/engine/SceneObject.h"

namespace plat::engine {

TemplateAsset::TemplateAsset(std::string name, std::span<const std::uint8_t> json)
    : Asset(std::move(name), AssetKind::Template),
      template_(ObjectTemplate::Parse(std::string_view(reinterpret_cast<const char*>(json.data()), json.size()))) {}

Ref<SceneObject> TemplateAsset::Instantiate(Transform* parent) const {
    if (!IsLoaded()) return nullptr;
    Ref<SceneObject> copy = template_.Instantiate(parent);
    if (copy) copy->SetName(copy->name() + std::string(CloneSuffix));
    return copy;
}

void TemplateAsset::ReleaseData() { template_ = ObjectTemplate(); }

}  // namespace plat::engine
