#pragma once
// A tap area bounded by a closed polygon of "points" [[x, y], ...] in local units, moved by the offset.
// Inside is decided by the even-odd rule, so a self-crossing outline has holes where it overlaps itself.
#include <vector>

#include "platform/engine/Collider2D.h"

namespace plat::engine {

class PolygonCollider2D final : public Collider2D {
public:
    std::vector<Vector2> points;

protected:
    bool ContainsLocal(Vector2 p) const override;
    void LoadProperties(const nlohmann::json& properties) override;
};

}  // namespace plat::engine
