/*
 * Tests a local point against the outline by counting the edges that a ray towards larger x
 * crosses, and loads that outline after the base collider's properties.
 */
#include "platform/engine/PolygonCollider2D.h"

#include "platform/engine/JsonProperties.h"

namespace plat::engine {

bool PolygonCollider2D::ContainsLocal(Vector2 p) const {
    bool inside = false;
    const std::size_t n = points.size();
    if (n < 3) return false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = points[i], b = points[j];
        // The first test skips horizontal edges, so the division is never by zero. In the square
        // (0, 0) to (2, 2), the point (1, 1) crosses only the edge at x = 2: inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

void PolygonCollider2D::LoadProperties(const nlohmann::json& p) {
    Collider2D::LoadProperties(p);
    JsonProperties::Read(p, "points", points);
}

}  // namespace plat::engine
