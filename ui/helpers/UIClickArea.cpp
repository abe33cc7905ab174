/*
 * Builds the collider object in one call, turning the part's y-down corner into a y-up scene
 * position.
 */
#include "ui/helpers/UIClickArea.h"

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Transform.h"

namespace seekpix {

plat::engine::Ref<plat::engine::SceneObject> UIClickArea::Add(const plat::toolkit::GObject& part, const std::string& objectName) {
    auto object = plat::engine::SceneObject::Create(objectName);
    const auto corner = part.LocalToRoot({0, 0});
    object->transform().SetPosition({corner.x, -corner.y, 0});
    auto& collider = object->AddComponent<plat::engine::BoxCollider2D>();
    collider.size = {part.width(), part.height()};
    // A part of 100 by 40 gets the offset (50, -20), the centre of a box hanging from its corner.
    collider.offset = {part.width() * 0.5f, -part.height() * 0.5f};
    return object;
}

}  // namespace seekpix
