#pragma once
// A smooth spline through points (centripetal-free Catmull-Rom: the curve passes every point in order),
// sampled by arc length so that a linear tween along it moves at an even speed.
#include <vector>

#include "platform/toolkit/Vec2.h"

namespace plat::toolkit {

class GPath {
public:
    GPath() = default;
    explicit GPath(std::vector<Vec2> points) { Create(std::move(points)); }

    void Create(std::vector<Vec2> points);
    void Clear();
    bool empty() const { return points_.empty(); }
    const std::vector<Vec2>& points() const { return points_; }
    float length() const { return totalLength_; }

    // The point at t in [0, 1] of the path's length: t = 0 is the first point, t = 1 the last.
    Vec2 PointAt(float t) const;

private:
    Vec2 SegmentPoint(std::size_t segment, float u) const;

    std::vector<Vec2> points_;
    std::vector<float> cumulative_;  // arc length at the end of each sample
    std::vector<Vec2> samples_;
    float totalLength_ = 0;
};

}  // namespace plat::toolkit
