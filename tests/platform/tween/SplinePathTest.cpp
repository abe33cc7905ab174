#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/tween/SplinePath.h"

using plat::tween::SplinePath;
using plat::engine::Vector3;

namespace {

float Dist(Vector3 a, Vector3 b) {
    const Vector3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The coin path: a dip below the start, then a curve to a target up and to the right, with points bunched
// unevenly along it.
std::vector<Vector3> CoinPath() {
    std::vector<Vector3> points;
    const Vector3 s{200, 1000, 0};
    const Vector3 e{800, 100, 0};
    for (int i = 0; i < 5; ++i) {
        const float angle = 3.14159265f + 3.14159265f * static_cast<float>(i) / 5.0f;
        points.push_back({s.x + 150 + std::cos(angle) * 150, s.y - std::sin(angle) * 150, 0});
    }
    const Vector3 arcEnd{s.x + 300, s.y, 0};
    points.push_back(arcEnd);
    const Vector3 control{std::max(s.x + 300, e.x), std::min(s.y, e.y) + std::abs(s.y - e.y) * 0.5f, 0};
    for (int i = 1; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        points.push_back((1 - t) * (1 - t) * arcEnd + 2 * t * (1 - t) * control + t * t * e);
    }
    return points;
}

}  // namespace

TEST(SplinePath, PassesThroughEveryPoint) {
    const auto points = CoinPath();
    const SplinePath path(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 p = path.PointAtParameter(static_cast<float>(i));
        EXPECT_NEAR(p.x, points[i].x, 1e-3f) << i;
        EXPECT_NEAR(p.y, points[i].y, 1e-3f) << i;
    }
    EXPECT_EQ(path.PointAtFraction(0.0f), points.front());
    EXPECT_EQ(path.PointAtFraction(1.0f), points.back());
}

TEST(SplinePath, SamplesAtConstantSpeed) {
    const SplinePath path(CoinPath(), 32);
    // The length of a polyline along the curve is no more than the curve and close to it.
    float chord = 0.0f;
    Vector3 previous = path.PointAtParameter(0.0f);
    for (int k = 1; k <= 4000; ++k) {
        const Vector3 p = path.PointAtParameter(15.0f * static_cast<float>(k) / 4000.0f);
        chord += Dist(previous, p);
        previous = p;
    }
    EXPECT_NEAR(path.Length(), chord, chord * 0.002f);

    // Equal time steps cover equal distances, whatever the spacing of the points.
    constexpr int kSteps = 36;  // 0.6 s at 60 frames a second
    const float expected = path.Length() / kSteps;
    Vector3 last = path.PointAtFraction(0.0f);
    for (int i = 1; i <= kSteps; ++i) {
        const Vector3 p = path.PointAtFraction(static_cast<float>(i) / kSteps);
        EXPECT_NEAR(Dist(last, p), expected, expected * 0.03f) << "step " << i;
        last = p;
    }
}

TEST(SplinePath, DegenerateAndBadInput) {
    const SplinePath single({{5, 6, 7}});
    EXPECT_EQ(single.Length(), 0.0f);
    EXPECT_EQ(single.PointAtFraction(0.5f), (Vector3{5, 6, 7}));
    const SplinePath repeated({{1, 1, 0}, {1, 1, 0}});
    EXPECT_EQ(repeated.PointAtFraction(0.5f), (Vector3{1, 1, 0}));
    EXPECT_THROW(SplinePath({}), plat::engine::ArgumentException);
    EXPECT_THROW(SplinePath({{0, 0, 0}, {NAN, 0, 0}}), plat::engine::ArgumentException);
    const SplinePath line({{0, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(line.PointAtDistance(-3.0f), (Vector3{0, 0, 0}));
    EXPECT_EQ(line.PointAtDistance(30.0f), (Vector3{10, 0, 0}));
    EXPECT_NEAR(line.PointAtDistance(2.5f).x, 2.5f, 1e-4f);
}
