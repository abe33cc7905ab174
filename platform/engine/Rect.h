#pragma once
// An axis-aligned rectangle: the corner with the smallest coordinates (x, y) and the size. In engine space,
// where y grows up, that corner is the lower left; in UI and design pixels, where y grows down, the upper
// left. Contains is half-open: the far edges lie outside, so rectangles that share an edge never both contain
// a point.
#include <algorithm>

#include "platform/engine/Vector2.h"

namespace plat::engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// The area both cover; empty (zero size) when they do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace plat::engine
