/*
 * Replaces the base class's local-space query with a distance check in world space, which needs no
 * matrix inverse.
 */
#include "platform/engine/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/JsonProperties.h"
#include "platform/engine/SceneObject.h"

namespace plat::engine {

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Affine2D m = transform().localToWorldMatrix();
    const Vector2 centre = m.Apply(offset);
    const Vector3 scale = transform().lossyScale();
    // A radius of 0.5 under a scale of (2, -3) gives 1.5: the sign of a mirrored scale is dropped,
    // as is that of a negative radius.
    const float worldRadius = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return (worldPoint - centre).magnitude() <= worldRadius;
}

bool CircleCollider2D::ContainsLocal(Vector2 p) const { return p.magnitude() <= std::fabs(radius); }

void CircleCollider2D::LoadProperties(const nlohmann::json& p) {
    Collider2D::LoadProperties(p);
    JsonProperties::Read(p, "radius", radius);
}

}  // namespace plat::engine
