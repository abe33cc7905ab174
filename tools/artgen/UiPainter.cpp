/*
 * Draws the shapes and icons of the UI as cairo paths on the context held in cr_. Most icons take
 * the upper left corner and size of a square box and place their points as fractions of that size,
 * so one drawing serves many sizes. RoundedRect and Star only build a path, SetColor and
 * SetGradient only choose the paint, and the icon methods combine these and do the filling or
 * stroking. Colors, line widths, caps and joins stay set on the context afterward, so a caller
 * that strokes next must set its own. Filling and stroking empty the path unless the preserving
 * form is used, and several methods count on starting with an empty one.
 */
#include "tools/artgen/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace artgen {
namespace {
constexpr double Pi = 3.14159265358979323846;
}

// Adds four quarter arcs, which cairo links with straight sides. It joins the current path instead
// of replacing it, so leftovers would be painted along with it. The radius is limited to half the
// shorter side: a 20 x 10 box asked for 8 gets 5, because larger arcs would overlap.
void UiPainter::RoundedRect(double x, double y, double w, double h, double r) {
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path, cairo would draw a line from the last point to the first arc.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -Pi / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, Pi / 2);
    cairo_arc(cr_, x + r, y + h - r, r, Pi / 2, Pi);
    cairo_arc(cr_, x + r, y + r, r, Pi, 3 * Pi / 2);
    cairo_close_path(cr_);
}

// The color stays in force for later fills and strokes, which is why methods such as Lock and
// Download set it once for several parts.
void UiPainter::SetColor(Rgb c, double alpha) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha); }

// Makes a vertical blend from a lighter to a darker shade of one color. y0 and y1 should match the
// top and bottom of the shape about to be filled; beyond them the end colors simply continue.
void UiPainter::SetGradient(double y0, double y1, Rgb c, double lighter, double darker) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb top = c.Lighter(lighter), bottom = c.Darker(darker);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr_, p);
    // The context holds its own reference to the pattern, so this one can be released at once.
    cairo_pattern_destroy(p);
}

// Strokes the current path and uses it up. The line is centered on the path, so half its width
// falls outside the shape; callers fill with the preserving form first to keep the path for it.
void UiPainter::StrokeOutline(double width, Rgb c, double alpha) {
    cairo_set_line_width(cr_, width);
    SetColor(c, alpha);
    cairo_stroke(cr_);
}

// The button keeps its outer box in both states, and only the face moves. With y = 2 and h = 104
// the rim is 9.36: the raised face covers 2 to 96.64 and leaves the rim visible below, while the
// pressed one covers 11.36 to 106 and sits where the rim was.
void UiPainter::ButtonFace(double x, double y, double w, double h, double r, Rgb c, bool pressed) {
    const double rim = h * 0.09;
    const double top = pressed ? y + rim : y;
    // Shadow and rim.
    RoundedRect(x, y + rim * 0.6, w, h - rim * 0.6, r);
    SetColor({0, 0, 0}, 0.18);
    cairo_fill(cr_);
    // A pressed button has no rim, as its face reaches the bottom of the box.
    if (!pressed) {
        RoundedRect(x, y + rim, w, h - rim, r);
        SetColor(c.Darker(0.62));
        cairo_fill(cr_);
    }
    const double faceH = h - rim - (pressed ? 0 : 0);
    RoundedRect(x, top, w, faceH, r);
    SetGradient(top, top + faceH, pressed ? c.Darker(0.92) : c, 0.28, 0.86);
    // Keeps the path so that the outline follows the same edge.
    cairo_fill_preserve(cr_);
    // The width grows with the height but never drops below 2, so small buttons keep a visible
    // edge.
    StrokeOutline(std::max(2.0, h * 0.025), c.Darker(0.55), 0.7);
    // Gloss on the upper half.
    RoundedRect(x + w * 0.05, top + faceH * 0.08, w * 0.9, faceH * 0.38, r * 0.7);
    // The gloss moves along with the face, and a pressed button gets less than half as much of it.
    SetColor(palette::White, pressed ? 0.12 : 0.26);
    cairo_fill(cr_);
}

// The shadow takes up the lowest 6 units of h, so card and shadow together stay within the given
// box. The border is a full shape with a smaller face laid over it, not a stroke.
void UiPainter::Card(double x, double y, double w, double h, double r, Rgb face, Rgb border) {
    RoundedRect(x, y + 6, w, h - 6, r);
    SetColor({0, 0, 0}, 0.22);
    cairo_fill(cr_);
    RoundedRect(x, y, w, h - 6, r);
    SetColor(border);
    cairo_fill(cr_);
    // The border is 0.22 of the radius but at least 5: a radius of 40 gives 8.8, a radius of 20
    // gives 5 instead of 4.4. The face's radius shrinks along with it so the inner corners follow
    // the outer ones.
    const double b = std::max(5.0, r * 0.22);
    RoundedRect(x + b, y + b, w - 2 * b, h - 6 - 2 * b, r - b * 0.8);
    SetGradient(y + b, y + h - 6 - b, face, 0.3, 0.97);
    cairo_fill(cr_);
}

// The color is used for a filled heart only; an empty one is a translucent grey with a darker grey
// outline. Both share one outline path.
void UiPainter::Heart(double x, double y, double s, Rgb c, bool filled) {
    auto path = [&] {
        cairo_new_path(cr_);
        cairo_move_to(cr_, x + s * 0.5, y + s * 0.88);
        // Starts at the lower tip and goes up the left side, then down the right. The right half
        // mirrors the left: matching x factors add up to 1, as 0.22 and 0.78 do, so a change on
        // one side needs its partner changed too.
        cairo_curve_to(cr_, x + s * 0.1, y + s * 0.62, x - s * 0.02, y + s * 0.3, x + s * 0.22, y + s * 0.16);
        cairo_curve_to(cr_, x + s * 0.36, y + s * 0.08, x + s * 0.48, y + s * 0.18, x + s * 0.5, y + s * 0.28);
        cairo_curve_to(cr_, x + s * 0.52, y + s * 0.18, x + s * 0.64, y + s * 0.08, x + s * 0.78, y + s * 0.16);
        cairo_curve_to(cr_, x + s * 1.02, y + s * 0.3, x + s * 0.9, y + s * 0.62, x + s * 0.5, y + s * 0.88);
        cairo_close_path(cr_);
    };
    path();
    if (filled) {
        SetGradient(y + s * 0.1, y + s * 0.9, c, 0.3, 0.75);
        cairo_fill_preserve(cr_);
        StrokeOutline(s * 0.05, c.Darker(0.5));
        cairo_new_path(cr_);
        cairo_arc(cr_, x + s * 0.3, y + s * 0.3, s * 0.07, 0, 2 * Pi);
        SetColor(palette::White, 0.7);
        cairo_fill(cr_);
    } else {
        SetColor(palette::Grey.Darker(0.7), 0.55);
        cairo_fill_preserve(cr_);
        StrokeOutline(s * 0.05, palette::Grey.Darker(0.45));
    }
}

// Built from back to front: a darker disc 3% lower as the edge, the golden face, an inner ring, a
// star and a highlight. At size 100 the radius is 46 and the edge ends at 50 + 3 + 46 = 99, just
// inside the box.
void UiPainter::Coin(double x, double y, double s) {
    const double cx = x + s / 2, cy = y + s / 2, r = s * 0.46;
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy + s * 0.03, r, 0, 2 * Pi);
    SetColor(Rgb::Hex(0xc98a12));
    cairo_fill(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * Pi);
    SetGradient(cy - r, cy + r, palette::Gold, 0.35, 0.85);
    cairo_fill(cr_);
    cairo_arc(cr_, cx, cy, r * 0.72, 0, 2 * Pi);
    cairo_set_line_width(cr_, s * 0.05);
    SetColor(Rgb::Hex(0xd99a1b));
    cairo_stroke(cr_);
    Star(cx, cy, r * 0.46, r * 0.2, 5, -Pi / 2);
    SetColor(Rgb::Hex(0xe0a21f));
    cairo_fill(cr_);
    cairo_arc(cr_, cx - r * 0.38, cy - r * 0.42, r * 0.14, 0, 2 * Pi);
    SetColor(palette::White, 0.75);
    cairo_fill(cr_);
}

void UiPainter::Bulb(double x, double y, double s) {
    const double cx = x + s / 2;
    // Glow.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, y + s * 0.4, 0, cx, y + s * 0.4, s * 0.5);
    // Both stops have the same color and differ only in alpha, so the glow fades without changing
    // its tint.
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(cr_, glow);
    // Paints everything the clip allows, not just the box, so the glow also lies over whatever was
    // drawn before. It is invisible from half the size outward, but reaches 0.1 of the size above
    // the box.
    cairo_paint(cr_);
    cairo_pattern_destroy(glow);
    cairo_new_path(cr_);
    // The arc runs clockwise over the top from lower left to lower right, leaving 108 degrees open
    // at the bottom. The two lines and the closing edge narrow that gap to the neck.
    cairo_arc(cr_, cx, y + s * 0.4, s * 0.28, Pi * 0.8, Pi * 2.2);
    cairo_line_to(cr_, cx + s * 0.12, y + s * 0.72);
    cairo_line_to(cr_, cx - s * 0.12, y + s * 0.72);
    cairo_close_path(cr_);
    SetGradient(y + s * 0.1, y + s * 0.72, Rgb::Hex(0xffe066), 0.5, 0.9);
    cairo_fill_preserve(cr_);
    StrokeOutline(s * 0.035, Rgb::Hex(0xc99a16));
    // The base starts at 0.72, exactly where the glass ends, and is slightly wider than the neck.
    RoundedRect(cx - s * 0.13, y + s * 0.72, s * 0.26, s * 0.16, s * 0.04);
    SetColor(Rgb::Hex(0x8d99a8));
    cairo_fill(cr_);
    cairo_set_line_width(cr_, s * 0.025);
    SetColor(Rgb::Hex(0x5f6b7a));
    cairo_move_to(cr_, cx - s * 0.13, y + s * 0.78);
    cairo_line_to(cr_, cx + s * 0.13, y + s * 0.78);
    cairo_move_to(cr_, cx - s * 0.13, y + s * 0.83);
    cairo_line_to(cr_, cx + s * 0.13, y + s * 0.83);
    cairo_stroke(cr_);
    cairo_arc(cr_, cx - s * 0.1, y + s * 0.32, s * 0.06, 0, 2 * Pi);
    SetColor(palette::White, 0.8);
    cairo_fill(cr_);
}

// Teeth and gaps take turns as 16 arcs of 22.5 degrees each, even ones on the outer radius and odd
// ones on the inner.
void UiPainter::Gear(double x, double y, double s, Rgb c) {
    const double cx = x + s / 2, cy = y + s / 2;
    cairo_new_path(cr_);
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * Pi / teeth, a1 = (i + 1) * Pi / teeth;
        const double r = (i % 2 == 0) ? s * 0.46 : s * 0.36;
        // Trimming 0.06 radians off both ends leaves room between neighboring arcs. Cairo bridges
        // it with a straight line, which becomes the sloping side of a tooth.
        cairo_arc(cr_, cx, cy, r, a0 + 0.06, a1 - 0.06);
    }
    cairo_close_path(cr_);
    cairo_new_sub_path(cr_);
    // The center runs against the direction of the teeth, so the two windings cancel out and the
    // fill leaves a hole that shows the background.
    cairo_arc_negative(cr_, cx, cy, s * 0.15, 2 * Pi, 0);
    SetColor(c);
    cairo_fill(cr_);
}

// One closed outline in which the door is a notch from the bottom edge, so the background shows
// through it without a second color.
void UiPainter::Home(double x, double y, double s, Rgb c) {
    cairo_new_path(cr_);
    cairo_move_to(cr_, x + s * 0.5, y + s * 0.1);
    cairo_line_to(cr_, x + s * 0.93, y + s * 0.5);
    cairo_line_to(cr_, x + s * 0.8, y + s * 0.5);
    cairo_line_to(cr_, x + s * 0.8, y + s * 0.88);
    cairo_line_to(cr_, x + s * 0.6, y + s * 0.88);
    cairo_line_to(cr_, x + s * 0.6, y + s * 0.64);
    cairo_line_to(cr_, x + s * 0.4, y + s * 0.64);
    cairo_line_to(cr_, x + s * 0.4, y + s * 0.88);
    cairo_line_to(cr_, x + s * 0.2, y + s * 0.88);
    cairo_line_to(cr_, x + s * 0.2, y + s * 0.5);
    cairo_line_to(cr_, x + s * 0.07, y + s * 0.5);
    cairo_close_path(cr_);
    SetColor(c);
    cairo_fill(cr_);
}

void UiPainter::Arrow(double x, double y, double s, Rgb c) {
    cairo_new_path(cr_);
    cairo_move_to(cr_, x + s * 0.12, y + s * 0.38);
    cairo_line_to(cr_, x + s * 0.52, y + s * 0.38);
    cairo_line_to(cr_, x + s * 0.52, y + s * 0.16);
    cairo_line_to(cr_, x + s * 0.9, y + s * 0.5);
    cairo_line_to(cr_, x + s * 0.52, y + s * 0.84);
    cairo_line_to(cr_, x + s * 0.52, y + s * 0.62);
    cairo_line_to(cr_, x + s * 0.12, y + s * 0.62);
    cairo_close_path(cr_);
    SetColor(c);
    // Filling and then stroking the same path in one color rounds the corners and widens the arrow
    // by 0.03 of its size all around.
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_fill_preserve(cr_);
    cairo_set_line_width(cr_, s * 0.06);
    cairo_stroke(cr_);
}

void UiPainter::Download(double x, double y, double s, Rgb c) {
    cairo_new_path(cr_);
    cairo_move_to(cr_, x + s * 0.38, y + s * 0.1);
    cairo_line_to(cr_, x + s * 0.62, y + s * 0.1);
    cairo_line_to(cr_, x + s * 0.62, y + s * 0.42);
    cairo_line_to(cr_, x + s * 0.8, y + s * 0.42);
    cairo_line_to(cr_, x + s * 0.5, y + s * 0.72);
    cairo_line_to(cr_, x + s * 0.2, y + s * 0.42);
    cairo_line_to(cr_, x + s * 0.38, y + s * 0.42);
    cairo_close_path(cr_);
    SetColor(c);
    cairo_fill(cr_);
    // The bar below the arrow reuses the color already set. Its radius is half its height, so the
    // ends are round.
    RoundedRect(x + s * 0.12, y + s * 0.78, s * 0.76, s * 0.1, s * 0.05);
    cairo_fill(cr_);
}

// Doesn't clear the path first, so it must start with an empty one. Round caps extend the strokes
// by half the line width: in a box of 100 the lines run from 25 to 75 and the ink from about 17 to
// 83.
void UiPainter::Cross(double x, double y, double s, Rgb c) {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr_, s * 0.16);
    SetColor(c);
    cairo_move_to(cr_, x + s * 0.25, y + s * 0.25);
    cairo_line_to(cr_, x + s * 0.75, y + s * 0.75);
    cairo_move_to(cr_, x + s * 0.75, y + s * 0.25);
    cairo_line_to(cr_, x + s * 0.25, y + s * 0.75);
    cairo_stroke(cr_);
}

void UiPainter::Tick(double x, double y, double s, Rgb c) {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr_, s * 0.15);
    SetColor(c);
    // Both strokes form one open line, so the round join applies at the bend. As in Cross, the
    // path must be empty on entry.
    cairo_move_to(cr_, x + s * 0.22, y + s * 0.52);
    cairo_line_to(cr_, x + s * 0.42, y + s * 0.72);
    cairo_line_to(cr_, x + s * 0.8, y + s * 0.3);
    cairo_stroke(cr_);
}

void UiPainter::Play(double x, double y, double s, Rgb c) {
    cairo_new_path(cr_);
    // The triangle reaches further right than left, but its center of mass, (0.34 + 0.34 + 0.8) /
    // 3 = 0.49, lies near the middle of the box, so it looks centered.
    cairo_move_to(cr_, x + s * 0.34, y + s * 0.22);
    cairo_line_to(cr_, x + s * 0.8, y + s * 0.5);
    cairo_line_to(cr_, x + s * 0.34, y + s * 0.78);
    cairo_close_path(cr_);
    SetColor(c);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr_, s * 0.08);
    cairo_fill_preserve(cr_);
    cairo_stroke(cr_);
}

void UiPainter::Lock(double x, double y, double s, Rgb c) {
    cairo_new_path(cr_);
    cairo_set_line_width(cr_, s * 0.1);
    SetColor(c);
    cairo_arc(cr_, x + s * 0.5, y + s * 0.4, s * 0.2, Pi, 2 * Pi);
    // The arc ends on the right, so that leg continues it, while the left leg needs its own start.
    // Both go down to 0.48 and the body begins at 0.46, an overlap that leaves no gap.
    cairo_line_to(cr_, x + s * 0.7, y + s * 0.48);
    cairo_move_to(cr_, x + s * 0.3, y + s * 0.4);
    cairo_line_to(cr_, x + s * 0.3, y + s * 0.48);
    cairo_stroke(cr_);
    RoundedRect(x + s * 0.2, y + s * 0.46, s * 0.6, s * 0.42, s * 0.08);
    cairo_fill(cr_);
}

// The given color makes the frame, the hills and the sun, with a translucent navy window between
// them. The order matters, as the window would otherwise dim the scene.
void UiPainter::Frame(double x, double y, double s, Rgb c) {
    RoundedRect(x + s * 0.1, y + s * 0.18, s * 0.8, s * 0.64, s * 0.08);
    SetColor(c);
    cairo_fill(cr_);
    RoundedRect(x + s * 0.18, y + s * 0.26, s * 0.64, s * 0.48, s * 0.04);
    SetColor(palette::Navy, 0.35);
    cairo_fill(cr_);
    cairo_move_to(cr_, x + s * 0.2, y + s * 0.72);
    cairo_line_to(cr_, x + s * 0.42, y + s * 0.44);
    cairo_line_to(cr_, x + s * 0.56, y + s * 0.6);
    cairo_line_to(cr_, x + s * 0.66, y + s * 0.5);
    cairo_line_to(cr_, x + s * 0.8, y + s * 0.72);
    cairo_close_path(cr_);
    SetColor(c);
    cairo_fill(cr_);
    cairo_arc(cr_, x + s * 0.66, y + s * 0.36, s * 0.06, 0, 2 * Pi);
    cairo_fill(cr_);
}

void UiPainter::Basket(double x, double y, double s, Rgb c) {
    SetColor(c);
    cairo_set_line_width(cr_, s * 0.08);
    cairo_new_path(cr_);
    // The handle is a half circle ending at 0.45, the height of the basket's upper edge, so the
    // two parts meet.
    cairo_arc(cr_, x + s * 0.5, y + s * 0.45, s * 0.22, Pi, 2 * Pi);
    cairo_stroke(cr_);
    cairo_move_to(cr_, x + s * 0.12, y + s * 0.45);
    cairo_line_to(cr_, x + s * 0.88, y + s * 0.45);
    cairo_line_to(cr_, x + s * 0.76, y + s * 0.86);
    cairo_line_to(cr_, x + s * 0.24, y + s * 0.86);
    cairo_close_path(cr_);
    cairo_fill(cr_);
}

void UiPainter::Note(double x, double y, double s, Rgb c) {
    SetColor(c);
    cairo_new_path(cr_);
    cairo_arc(cr_, x + s * 0.3, y + s * 0.74, s * 0.13, 0, 2 * Pi);
    cairo_fill(cr_);
    cairo_arc(cr_, x + s * 0.72, y + s * 0.64, s * 0.13, 0, 2 * Pi);
    cairo_fill(cr_);
    cairo_move_to(cr_, x + s * 0.38, y + s * 0.74);
    // The stems start at the height of the heads' centers and overlap them, so heads and stems
    // merge into one shape.
    cairo_line_to(cr_, x + s * 0.38, y + s * 0.2);
    cairo_line_to(cr_, x + s * 0.8, y + s * 0.1);
    cairo_line_to(cr_, x + s * 0.8, y + s * 0.64);
    cairo_set_line_width(cr_, s * 0.08);
    cairo_stroke(cr_);
    cairo_move_to(cr_, x + s * 0.38, y + s * 0.3);
    cairo_line_to(cr_, x + s * 0.8, y + s * 0.2);
    // A line width applies to a whole stroke, so the thicker beam between the stems needs a stroke
    // of its own.
    cairo_set_line_width(cr_, s * 0.12);
    cairo_stroke(cr_);
}

void UiPainter::Speaker(double x, double y, double s, Rgb c) {
    SetColor(c);
    cairo_new_path(cr_);
    cairo_move_to(cr_, x + s * 0.12, y + s * 0.38);
    cairo_line_to(cr_, x + s * 0.3, y + s * 0.38);
    cairo_line_to(cr_, x + s * 0.52, y + s * 0.18);
    cairo_line_to(cr_, x + s * 0.52, y + s * 0.82);
    cairo_line_to(cr_, x + s * 0.3, y + s * 0.62);
    cairo_line_to(cr_, x + s * 0.12, y + s * 0.62);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    cairo_set_line_width(cr_, s * 0.07);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    // Both sound waves are quarter circles facing right around the middle of the cone's front
    // edge. Each is stroked before the next begins; in one path a line would connect them.
    cairo_arc(cr_, x + s * 0.52, y + s * 0.5, s * 0.18, -Pi / 4, Pi / 4);
    cairo_stroke(cr_);
    cairo_arc(cr_, x + s * 0.52, y + s * 0.5, s * 0.32, -Pi / 4, Pi / 4);
    cairo_stroke(cr_);
}

void UiPainter::Phone(double x, double y, double s, Rgb c) {
    SetColor(c);
    RoundedRect(x + s * 0.32, y + s * 0.12, s * 0.36, s * 0.76, s * 0.07);
    cairo_fill(cr_);
    RoundedRect(x + s * 0.37, y + s * 0.2, s * 0.26, s * 0.52, s * 0.02);
    SetColor(palette::White, 0.8);
    cairo_fill(cr_);
    // The screen changed the paint to white, so the icon's color is set again for the vibration
    // marks.
    SetColor(c);
    cairo_set_line_width(cr_, s * 0.05);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    for (double side : {-1.0, 1.0}) {
        // The sign mirrors the zigzag: the outer points lie at 0.22 and 0.78 of the width, and
        // every second point steps 0.04 inward toward the phone.
        const double bx = x + s * 0.5 + side * s * 0.28;
        cairo_move_to(cr_, bx, y + s * 0.3);
        cairo_line_to(cr_, bx - side * s * 0.04, y + s * 0.4);
        cairo_line_to(cr_, bx, y + s * 0.5);
        cairo_line_to(cr_, bx - side * s * 0.04, y + s * 0.6);
        cairo_line_to(cr_, bx, y + s * 0.7);
    }
    cairo_stroke(cr_);
}

void UiPainter::Bell(double x, double y, double s, Rgb c) {
    SetColor(c);
    cairo_new_path(cr_);
    cairo_move_to(cr_, x + s * 0.18, y + s * 0.72);
    cairo_curve_to(cr_, x + s * 0.3, y + s * 0.6, x + s * 0.22, y + s * 0.18, x + s * 0.5, y + s * 0.16);
    cairo_curve_to(cr_, x + s * 0.78, y + s * 0.18, x + s * 0.7, y + s * 0.6, x + s * 0.82, y + s * 0.72);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    // The clapper's top, 0.8 - 0.08 = 0.72, just touches the lower rim of the bell.
    cairo_arc(cr_, x + s * 0.5, y + s * 0.8, s * 0.08, 0, 2 * Pi);
    cairo_fill(cr_);
}

void UiPainter::Globe(double x, double y, double s, Rgb c) {
    SetColor(c);
    const double cx = x + s / 2, cy = y + s / 2, r = s * 0.38;
    cairo_set_line_width(cr_, s * 0.06);
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * Pi);
    cairo_stroke(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    // Squeezes the circle into an ellipse for the meridian. The restore comes before the stroke on
    // purpose: the path keeps its squeezed shape, but the pen is round again and the line has the
    // same width all around.
    cairo_scale(cr_, 0.45, 1);
    cairo_arc(cr_, 0, 0, r, 0, 2 * Pi);
    cairo_restore(cr_);
    cairo_stroke(cr_);
    cairo_move_to(cr_, cx - r, cy);
    cairo_line_to(cr_, cx + r, cy);
    cairo_move_to(cr_, cx, cy - r);
    cairo_line_to(cr_, cx, cy + r);
    cairo_stroke(cr_);
}

// The handle goes first so that the lens ring covers its rounded start. At size 280 the ring spans
// 64.4 to 86.8 from the lens center and the handle's cap begins at 67.3, so none of it shows
// through the glass, which is only 45% opaque.
void UiPainter::Magnifier(double x, double y, double s, Rgb glass, Rgb handle) {
    const double cx = x + s * 0.42, cy = y + s * 0.42, r = s * 0.27;
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr_, s * 0.13);
    SetColor(handle);
    cairo_move_to(cr_, cx + r * 0.8, cy + r * 0.8);
    cairo_line_to(cr_, x + s * 0.86, y + s * 0.86);
    cairo_stroke(cr_);
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * Pi);
    SetColor(glass, 0.45);
    cairo_fill_preserve(cr_);
    cairo_set_line_width(cr_, s * 0.08);
    SetColor(handle.Lighter(0.2));
    cairo_stroke(cr_);
    // A short arc over the upper left quarter, placed inside the lens as a reflection.
    cairo_arc(cr_, cx - r * 0.35, cy - r * 0.35, r * 0.25, Pi, 1.5 * Pi);
    cairo_set_line_width(cr_, s * 0.04);
    SetColor(palette::White, 0.9);
    cairo_stroke(cr_);
}

// Replaces the current path with a closed star and leaves the color and the fill to the caller.
// Corners alternate between the outer and inner radius at steps of Pi / points, so five points
// give ten corners 36 degrees apart. The first corner is an outer one at the rotation angle; zero
// points leave an empty path.
void UiPainter::Star(double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_path(cr_);
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = rotation + i * Pi / points;
        if (i == 0) cairo_move_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr_);
}

}  // namespace artgen
