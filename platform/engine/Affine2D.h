#pragma once
// A 2D affine map (rotation, non-uniform scale, translation, and the shear these compose to):
// p' = M p + t, where M = [a c; b d], that is x' = a x + c y + tx, y' = b x + d y + ty. Scene transforms, UI
// objects, skeleton parts and the renderer all compose and apply this one type; a rotated parent with
// non-uniform scale shears its children exactly as a full matrix would.
#include <algorithm>
#include <cmath>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace plat::engine {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale first, then rotate (degrees, counter-clockwise when y grows up), then translate.
    static Affine2D FromTRS(Vector2 translation, float degrees, Vector2 scale) {
        const double r = degrees * 3.14159265358979323846 / 180.0;
        const float cs = static_cast<float>(std::cos(r));
        const float sn = static_cast<float>(std::sin(r));
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }
    static Affine2D Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2D Rotate(float degrees) { return FromTRS({0, 0}, degrees, {1, 1}); }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // (this * inner) applies inner first, then this.
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    // The axis-aligned bounds of the rectangle (0, 0, w, h) once mapped.
    Rect Bounds(float w, float h) const {
        const Vector2 corners[4] = {Apply({0, 0}), Apply({w, 0}), Apply({0, h}), Apply({w, h})};
        float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
        for (const Vector2& corner : corners) {
            x0 = std::min(x0, corner.x);
            y0 = std::min(y0, corner.y);
            x1 = std::max(x1, corner.x);
            y1 = std::max(y1, corner.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    float Determinant() const { return a * d - b * c; }
    // Only translation and a positive scale per axis: the renderer draws such a map as a plain rectangle,
    // sharper and faster.
    bool AxisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }

    // The inverse map. A degenerate map (a zero scale) has none: callers testing points against a shape
    // collapsed to a line or a point then find nothing inside it.
    bool TryInverse(Affine2D& out) const {
        const float det = Determinant();
        if (det == 0 || !std::isfinite(det)) return false;
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        out = {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
        return true;
    }
};

}  // namespace plat::engine
