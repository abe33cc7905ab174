#pragma once
// Point queries over the 2D tap areas of the loaded scenes.
#include "platform/engine/Collider2D.h"
#include "platform/engine/Vector2.h"

namespace plat::engine {

class Physics2D {
public:
    // The enabled collider on an active object that contains the world point, or nullptr. When several
    // do, the one nearest the viewer wins (lowest world z), and among equals the one created last, which
    // is the one drawn over the others.
    static Collider2D* OverlapPoint(Vector2 worldPoint);
};

}  // namespace plat::engine
