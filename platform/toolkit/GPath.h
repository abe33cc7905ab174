#pragma once
// A smooth path through points in UI space (the curve passes every point in order), sampled at constant
// speed so that a linear tween along it moves evenly. Backed by the tween engine's spline.
#include <memory>
#include <vector>

#include "platform/engine/Vector2.h"

namespace plat::tween {
class SplinePath;
}

namespace plat::toolkit {

class GPath {
public:
    GPath() = default;
    explicit GPath(std::vector<engine::Vector2> points) { Create(std::move(points)); }

    void Create(std::vector<engine::Vector2> points);
    void Clear();
    bool empty() const { return points_.empty(); }
    const std::vector<engine::Vector2>& points() const { return points_; }
    float length() const;

    // The point at t in [0, 1] of the path's length: t = 0 is the first point, t = 1 the last.
    engine::Vector2 PointAt(float t) const;

private:
    std::vector<engine::Vector2> points_;
    std::shared_ptr<const plat::tween::SplinePath> spline_;
};

}  // namespace plat::toolkit
