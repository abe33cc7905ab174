#pragma once
#include "platform/backend/sdl/Letterbox.h"

namespace plat::sdl {

// A 2D affine map onto the design canvas (y down): p' = (a x + c y + tx, b x + d y + ty). UI objects and
// scene objects arrive with one each, rotation, scale and the shear of a rotated parent with unequal
// scale included.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    PointF Apply(PointF p) const { return PointF{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    // Only translation and a positive scale per axis: drawn as plain rectangles, sharper and faster.
    bool AxisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }
};

}  // namespace plat::sdl
