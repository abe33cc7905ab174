#pragma once
// An object template from a bundle: a tree of scene objects with their components, parsed and checked when
// it is loaded and instantiated into the active scene on demand. A sprite renderer or a particle system of the
// template may name its sprite by asset path ("sprite": "Assets/..."); the engine leaves sprites to the resource layer, which
// passes a resolver that loads them.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/assets/Asset.h"

namespace plat::engine {

class SceneObject;
class Transform;

class TemplateAsset : public Asset {
public:
    // Appended to the name of every copy, as copies of templates are named throughout the engine.
    static constexpr std::string_view CloneSuffix = "-copy";

    // Throws FormatException when the bytes are not a valid object template.
    TemplateAsset(std::string name, std::span<const std::uint8_t> json);

    const ObjectTemplate& objectTemplate() const { return template_; }

    using SpriteResolver = std::function<std::shared_ptr<const Sprite>(const std::string& path)>;

    // A new copy in the active scene, named after the template with CloneSuffix; none once the asset is
    // unloaded. Sprite paths are given to resolveSprite (when there is one) and a sprite renderer gets what
    // it returns. Throws FormatException for a component property of the wrong type (nothing of the copy is
    // left behind).
    Ref<SceneObject> Instantiate(Transform* parent = nullptr, const SpriteResolver& resolveSprite = {}) const;

protected:
    void ReleaseData() override;

private:
    ObjectTemplate template_;
};

}  // namespace plat::engine
