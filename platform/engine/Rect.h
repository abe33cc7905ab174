#pragma once
// An axis-aligned rectangle: the corner with the smallest coordinates (x, y) and the size. In engine space,
// where y grows up, that corner is the lower left; in UI and design pixels, where y grows down, the upper
// left. Contains is half-open: the far edges lie outside, so rectangles that share an edge never both contain
// a point.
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

}  // namespace plat::engine
