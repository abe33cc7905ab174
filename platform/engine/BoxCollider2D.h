#pragma once
// A rectangular tap area of "size" [w, h] in local units, centred on the collider's offset.
#include "platform/engine/Collider2D.h"

namespace plat::engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1, 1};

protected:
    bool ContainsLocal(Vector2 p) const override;
    void LoadProperties(const nlohmann::json& properties) override;
};

}  // namespace plat::engine
