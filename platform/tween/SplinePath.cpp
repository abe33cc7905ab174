/*
 * Builds a table of arc lengths along a Catmull-Rom curve and uses it to turn distances into
 * points. The constructor walks the curve through PointAtParameter, recording the spline parameter
 * and the summed chord length at each sample. PointAtFraction scales a fraction to a distance,
 * PointAtDistance looks that up in the table, and PointAtParameter evaluates the curve. The two
 * tables run in parallel, and lengths_ must not decrease, because it is binary searched.
 */
#include "platform/tween/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Exceptions.h"

namespace plat::tween {
namespace {

// The curve between p1 and p2: t = 0 gives p1 and t = 1 gives p2, while p0 and p3 only shape the
// tangents.
engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

SplinePath::SplinePath(std::vector<engine::Vector3> points, int samplesPerSegment) : points_(std::move(points)) {
    if (points_.empty()) throw engine::ArgumentException("SplinePath needs at least one point");
    if (samplesPerSegment < 1) throw engine::ArgumentException("SplinePath needs at least one sample per segment");
    // One non-finite coordinate would spread through the summed lengths and spoil the ordering
    // that the search depends on.
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const engine::Vector3& p = points_[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            throw engine::ArgumentException("SplinePath point " + std::to_string(i) + " is not finite");
    }
    // The entry for the start itself. Three points at 16 samples per segment give 33 entries; a
    // single point gives just this one, so Length() is 0.
    parameters_.push_back(0.0f);
    lengths_.push_back(0.0f);
    engine::Vector3 previous = points_.front();
    const std::size_t segments = SegmentCount();
    for (std::size_t s = 0; s < segments; ++s) {
        for (int k = 1; k <= samplesPerSegment; ++k) {
            // Computed afresh rather than summed, so rounding does not build up and each segment's
            // last sample falls exactly on a given point.
            const float u = static_cast<float>(s) + static_cast<float>(k) / static_cast<float>(samplesPerSegment);
            const engine::Vector3 point = PointAtParameter(u);
            lengths_.push_back(lengths_.back() + Distance(previous, point));
            parameters_.push_back(u);
            previous = point;
        }
    }
}

engine::Vector3 SplinePath::PointAtParameter(float u) const {
    const std::size_t segments = SegmentCount();
    if (segments == 0) return points_.front();
    u = std::clamp(u, 0.0f, static_cast<float>(segments));
    std::size_t s = static_cast<std::size_t>(u);
    // At u = segments the index is one too far. With three points, u = 2 becomes s = 1 and t = 1,
    // which is the last point.
    if (s >= segments) s = segments - 1;
    const float t = u - static_cast<float>(s);
    // The end segments mirror their outer neighbour so the curve starts and ends on the given points.
    const engine::Vector3 p1 = points_[s];
    const engine::Vector3 p2 = points_[s + 1];
    const engine::Vector3 p0 = s > 0 ? points_[s - 1] : p1 + (p1 - p2);
    const engine::Vector3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 + (p2 - p1);
    return CatmullRom(p0, p1, p2, p3, t);
}

engine::Vector3 SplinePath::PointAtDistance(float distance) const {
    // The negated comparison also sends NaN to the first point.
    if (lengths_.size() < 2 || !(distance > 0.0f)) return points_.front();
    if (distance >= Length()) return points_.back();
    // Finds the first entry beyond the distance; the checks above guarantee that it exists and has
    // one before it. With lengths 0, 2, 5 and distance 3, hi is 2, lo is 1 and f is 1/3.
    const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    const std::size_t hi = static_cast<std::size_t>(it - lengths_.begin());
    const std::size_t lo = hi - 1;
    const float span = lengths_[hi] - lengths_[lo];
    const float f = span > 0.0f ? (distance - lengths_[lo]) / span : 0.0f;
    return PointAtParameter(parameters_[lo] + (parameters_[hi] - parameters_[lo]) * f);
}

engine::Vector3 SplinePath::PointAtFraction(float fraction) const {
    // Fractions outside 0 to 1 stay on the end points, so an overshooting ease does not carry a
    // PathDriver off the path.
    if (!(fraction > 0.0f)) return points_.front();
    if (fraction >= 1.0f) return points_.back();
    return PointAtDistance(fraction * Length());
}

}  // namespace plat::tween
