#include "platform/toolkit/GPath.h"

#include <algorithm>
#include <cmath>

namespace plat::toolkit {
namespace {

constexpr int kSamplesPerSegment = 16;

Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u2 + (-a + 3 * b - 3 * c + d) * u3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void GPath::Create(std::vector<Vec2> points) {
    points_ = std::move(points);
    samples_.clear();
    cumulative_.clear();
    totalLength_ = 0;
    if (points_.empty()) return;
    samples_.push_back(points_.front());
    cumulative_.push_back(0);
    for (std::size_t s = 0; s + 1 < points_.size(); ++s) {
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const Vec2 p = SegmentPoint(s, static_cast<float>(i) / kSamplesPerSegment);
            totalLength_ += Distance(samples_.back(), p);
            samples_.push_back(p);
            cumulative_.push_back(totalLength_);
        }
    }
}

void GPath::Clear() { Create({}); }

Vec2 GPath::SegmentPoint(std::size_t s, float u) const {
    // End segments repeat their end point as the missing neighbour.
    const Vec2 p1 = points_[s];
    const Vec2 p2 = points_[s + 1];
    const Vec2 p0 = s > 0 ? points_[s - 1] : p1;
    const Vec2 p3 = s + 2 < points_.size() ? points_[s + 2] : p2;
    return CatmullRom(p0, p1, p2, p3, u);
}

Vec2 GPath::PointAt(float t) const {
    if (samples_.empty()) return {};
    if (samples_.size() == 1 || totalLength_ <= 0) return samples_.front();
    t = std::clamp(t, 0.0f, 1.0f);
    const float target = t * totalLength_;
    const auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), target);
    if (it == cumulative_.begin()) return samples_.front();
    if (it == cumulative_.end()) return samples_.back();
    const std::size_t i = static_cast<std::size_t>(it - cumulative_.begin());
    const float span = cumulative_[i] - cumulative_[i - 1];
    const float f = span > 0 ? (target - cumulative_[i - 1]) / span : 0;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * f;
}

}  // namespace plat::toolkit
