/*
 * Tests a point against a rectangle centred on the local origin; a size of 1 reaches 0.5 each way,
 * and signs are ignored.
 */
#include "platform/engine/BoxCollider2D.h"

#include <cmath>

#include "platform/engine/JsonProperties.h"

namespace plat::engine {

bool BoxCollider2D::ContainsLocal(Vector2 p) const {
    return std::fabs(p.x) <= std::fabs(size.x) / 2 && std::fabs(p.y) <= std::fabs(size.y) / 2;
}

void BoxCollider2D::LoadProperties(const nlohmann::json& p) {
    Collider2D::LoadProperties(p);
    JsonProperties::Read(p, "size", size);
}

}  // namespace plat::engine
