#pragma once
// A round tap area of "radius" local units around the collider's offset. It stays round under a
// non-uniform scale: the world radius is the radius times the larger of the object's x and y scales.
#include "platform/engine/Collider2D.h"

namespace plat::engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;

    bool OverlapPoint(Vector2 worldPoint) const override;

protected:
    bool ContainsLocal(Vector2 p) const override;
    void LoadProperties(const nlohmann::json& properties) override;
};

}  // namespace plat::engine
