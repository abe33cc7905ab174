#pragma once
// A smooth path through a list of points: a Catmull-Rom spline that passes through every point, with an
// arc-length table so that it can be sampled at constant speed (a coin moving along it for a fixed time
// covers equal distances in equal times, however unevenly the points are spaced).
#include <cstddef>
#include <vector>

#include "platform/engine/Vector3.h"

namespace plat::tween {

class SplinePath {
public:
    // samplesPerSegment sets how finely the length table follows the curve; more is smoother and slower to
    // build. Throws ArgumentException without points or with a non-finite coordinate.
    explicit SplinePath(std::vector<engine::Vector3> points, int samplesPerSegment = 16);

    const std::vector<engine::Vector3>& Points() const { return points_; }
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

    // The point at the given distance from the start along the curve (clamped to [0, Length()]).
    engine::Vector3 PointAtDistance(float distance) const;
    // The point at a fraction of the length (0 the first point, 1 the last), so at constant speed.
    engine::Vector3 PointAtFraction(float fraction) const;
    // The point at spline parameter u in [0, segments], without speed correction.
    engine::Vector3 PointAtParameter(float u) const;

private:
    std::size_t SegmentCount() const { return points_.size() - 1; }

    std::vector<engine::Vector3> points_;
    std::vector<float> parameters_;  // spline parameter of each table entry
    std::vector<float> lengths_;     // arc length from the start at each table entry
};

}  // namespace plat::tween
