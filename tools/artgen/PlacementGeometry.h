#pragma once
// The tap area of a placed item as the level scene builds it: the collider's rectangle (Size, centred on
// Offset) scaled by Scale and turned by Rotation about the item's position, all in the placement file's
// units (hundredths of a world unit, i.e. picture pixels) under the items root, whose origin is the centre
// of the picture. The generator and the build's content check share these tests.
#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {

struct Point {
    double x = 0, y = 0;
};

struct TapArea {
    double x = 0, y = 0;              // Position
    double scaleX = 1, scaleY = 1;    // Scale / 100
    double rotationDegrees = 0;       // Rotation
    double offsetX = 0, offsetY = 0;  // Offset
    double width = 0, height = 0;     // Size

    std::array<Point, 4> Corners() const {
        const double r = rotationDegrees * 3.14159265358979323846 / 180.0;
        const double c = std::cos(r), s = std::sin(r);
        std::array<Point, 4> out;
        const double hx = width / 2, hy = height / 2;
        const double local[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
        for (int i = 0; i < 4; ++i) {
            const double lx = (local[i][0] + offsetX) * scaleX, ly = (local[i][1] + offsetY) * scaleY;
            out[i] = {x + lx * c - ly * s, y + lx * s + ly * c};
        }
        return out;
    }
};

// The picture, centred on the items root: 1080 x 1350 pixels.
struct PictureBounds {
    double halfWidth = 540, halfHeight = 675;

    bool Contains(const TapArea& area, double margin = 0) const {
        for (const Point& p : area.Corners())
            if (std::abs(p.x) > halfWidth - margin || std::abs(p.y) > halfHeight - margin) return false;
        return true;
    }
};

// Separating-axis test of two turned rectangles; `gap` grows both, so areas closer than it count as
// overlapping.
inline bool Overlap(const TapArea& a, const TapArea& b, double gap = 0) {
    const auto ca = a.Corners(), cb = b.Corners();
    for (const auto* corners : {&ca, &cb}) {
        for (int i = 0; i < 2; ++i) {
            const Point& p0 = (*corners)[i];
            const Point& p1 = (*corners)[i + 1];
            double ax = p1.x - p0.x, ay = p1.y - p0.y;
            const double length = std::hypot(ax, ay);
            if (length == 0) continue;
            ax /= length, ay /= length;
            double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
            for (const Point& p : ca) minA = std::min(minA, p.x * ax + p.y * ay), maxA = std::max(maxA, p.x * ax + p.y * ay);
            for (const Point& p : cb) minB = std::min(minB, p.x * ax + p.y * ay), maxB = std::max(maxB, p.x * ax + p.y * ay);
            if (maxA + gap <= minB || maxB + gap <= minA) return false;
        }
    }
    return true;
}

// The level's HUD button that stands over the picture: the hint button (Panel_Game's `hintButton`, 200 x 200
// at 860, 1480 on the 1080 x 1920 screen, whose picture is centred at 540, 960), as a rectangle in placement
// units. An item under it could be neither seen nor tapped; the other HUD parts lie above or below the picture
// or let taps through.
inline TapArea HintButtonArea() {
    TapArea area;
    area.x = 860 + 100 - 540;
    area.y = 960 - (1480 + 100);
    area.width = area.height = 200;
    return area;
}

}  // namespace artgen
