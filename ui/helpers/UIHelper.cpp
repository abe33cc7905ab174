/*
 * Maps world points to UI points through the main camera and wraps engine textures for the
 * toolkit's loaders, with SetSprite passing its sprite's texture on to SetTexture.
 */
#include "ui/helpers/UIHelper.h"

#include "platform/engine/Camera.h"
#include "platform/toolkit/GRoot.h"

namespace seekpix {

plat::engine::Vector2 UIHelper::WorldToUI(plat::engine::Vector3 world) {
    const auto* camera = plat::engine::Camera::main();
    if (!camera) return {};
    const auto screen = camera->WorldToScreenPoint(world);
    const auto scale = plat::toolkit::GRoot::inst().scale();
    // A screen point of (400, 900) with a scale of 2 and an orthographic size of 1 gives (200,
    // 250).
    return {screen.x / scale.x, screen.y / scale.y - 200 * camera->orthographicSize};
}

void UIHelper::SetSprite(plat::toolkit::GLoader* loader, const std::shared_ptr<const plat::engine::Sprite>& sprite) {
    if (!loader || !sprite) return;
    // A sprite without a texture is stopped by the null check in SetTexture, which leaves the
    // loader as it was.
    SetTexture(loader, sprite->texture);
}

void UIHelper::SetTexture(plat::toolkit::GLoader* loader, const std::shared_ptr<const plat::engine::Texture2D>& texture) {
    if (!loader || !texture) return;
    plat::toolkit::TextureRef ref;
    ref.address = texture->name;
    ref.native = texture;
    ref.width = texture->width;
    ref.height = texture->height;
    ref.region = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    loader->SetTexture(std::move(ref));
}

std::pair<std::shared_ptr<plat::toolkit::GoWrapper>, plat::engine::Ref<plat::engine::SceneObject>>
UIHelper::CreateGraphObject(const std::string&, plat::toolkit::GGraph*) {
    return {};
}

}  // namespace seekpix
