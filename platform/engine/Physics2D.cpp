/*
 * Finds the tap area under a world point in one pass over the colliders, keeping the best match so
 * far.
 */
#include "platform/engine/Physics2D.h"

#include "platform/engine/SceneObject.h"

namespace plat::engine {

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : SceneObject::FindObjectsOfType<Collider2D>()) {
        if (!c->enabled() || !c->OverlapPoint(worldPoint)) continue;
        const float z = c->transform().position().z;
        // Instance IDs decide only when the two z values are exactly equal.
        if (!best || z < bestZ || (z == bestZ && c->GetInstanceID() > best->GetInstanceID())) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

}  // namespace plat::engine
