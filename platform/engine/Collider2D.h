#pragma once
// Base of the 2D tap areas. A collider's shape lives in its object's local space, moved by offset; it
// follows the object's world transform (rotation and scale included) in point queries (Physics2D).
// Properties in scene files: "offset" [x, y], "isTrigger", plus each shape's own.
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace plat::engine {

class Collider2D : public Component {
public:
    Vector2 offset{0, 0};
    bool isTrigger = false;

    // True when the world point lies inside the shape (edges included).
    virtual bool OverlapPoint(Vector2 worldPoint) const;

protected:
    // The point in the object's local space, offset removed.
    virtual bool ContainsLocal(Vector2 localPoint) const = 0;
    void LoadProperties(const nlohmann::json& properties) override;
};

}  // namespace plat::engine
