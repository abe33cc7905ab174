#pragma once
// Conversions between the scene and the UI, and textures put into UI loaders.
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GoWrapper.h"

namespace seekpix {

class UIHelper {
public:
    // The UI point of a world point, in the HUD's convention: the camera's screen point divided by the UI
    // root's scale, less 200 times the camera's orthographic size in y.
    static plat::engine::Vector2 WorldToUI(plat::engine::Vector3 world);
    // Shows the whole texture that holds the sprite in the loader; nothing when either is missing.
    static void SetSprite(plat::toolkit::GLoader* loader, const std::shared_ptr<const plat::engine::Sprite>& sprite);
    static void SetTexture(plat::toolkit::GLoader* loader, const std::shared_ptr<const plat::engine::Texture2D>& texture);
    // Kept with the class; always empty.
    static std::pair<std::shared_ptr<plat::toolkit::GoWrapper>, plat::engine::Ref<plat::engine::SceneObject>>
    CreateGraphObject(const std::string& path, plat::toolkit::GGraph* graph);
};

}  // namespace seekpix
