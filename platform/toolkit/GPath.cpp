/*
 * Lifts 2D points to z = 0 for the tween engine's spline and drops z again when sampling.
 */
#include "platform/toolkit/GPath.h"

#include "platform/tween/SplinePath.h"

namespace plat::toolkit {

void GPath::Create(std::vector<engine::Vector2> points) {
    points_ = std::move(points);
    // Dropping the old spline first means an empty list leaves none, so length gives 0 and PointAt
    // a default vector.
    spline_.reset();
    if (points_.empty()) return;
    std::vector<plat::engine::Vector3> spline;
    spline.reserve(points_.size());
    for (const engine::Vector2& p : points_) spline.push_back({p.x, p.y, 0});
    spline_ = std::make_shared<plat::tween::SplinePath>(std::move(spline));
}

void GPath::Clear() { Create({}); }

float GPath::length() const { return spline_ ? spline_->Length() : 0.0f; }

engine::Vector2 GPath::PointAt(float t) const {
    if (!spline_) return {};
    const plat::engine::Vector3 p = spline_->PointAtFraction(t);
    return {p.x, p.y};
}

}  // namespace plat::toolkit
