#pragma once
// A 2D affine transform (x' = a*x + c*y + tx, y' = b*x + d*y + ty), used for local-to-global conversion and by
// the renderer, which receives each displayable's global transform.
#include <algorithm>
#include <cmath>

#include "platform/toolkit/Rect.h"
#include "platform/toolkit/Vec2.h"

namespace plat::toolkit {

struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix2D Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Matrix2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix2D Rotate(float degrees) {
        const float r = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    // (this * other) applies other first, then this.
    Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The axis-aligned bounds of the rectangle (0, 0, w, h) once transformed.
    Rect Bounds(float w, float h) const {
        const Vec2 corners[4] = {Apply({0, 0}), Apply({w, 0}), Apply({0, h}), Apply({w, h})};
        float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
        for (const Vec2& corner : corners) {
            x0 = std::min(x0, corner.x);
            y0 = std::min(y0, corner.y);
            x1 = std::max(x1, corner.x);
            y1 = std::max(y1, corner.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // The inverse; a degenerate transform (zero scale) gives nothing usable, so callers test Invertible first.
    bool Invertible() const { return std::fabs(a * d - b * c) > 1e-12f; }
    Matrix2D Inverse() const {
        const float det = a * d - b * c;
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace plat::toolkit
