/*
 * Answers point queries by bringing the world point into local space, where the derived shape
 * tests it.
 */
#include "platform/engine/Collider2D.h"

#include "platform/engine/JsonProperties.h"
#include "platform/engine/SceneObject.h"

namespace plat::engine {

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    Affine2D inverse;
    if (!transform().localToWorldMatrix().TryInverse(inverse)) return false;  // collapsed by a zero scale
    // The offset is in local units, so it comes off after the inverse transform.
    return ContainsLocal(inverse.Apply(worldPoint) - offset);
}

void Collider2D::LoadProperties(const nlohmann::json& p) {
    JsonProperties::Read(p, "offset", offset);
    JsonProperties::Read(p, "isTrigger", isTrigger);
}

}  // namespace plat::engine
