/*
 * Paints the UI pictures with cairo and saves each one as a PNG named after its role. WriteAll
 * makes the folder, then hands Draw one small lambda per picture; Draw sets up a fresh canvas,
 * runs the lambda and saves the result, so no drawing state passes from one picture to the next. A
 * lambda gets a UiPainter and the raw context beneath it, and both act on the same path, color and
 * line settings, so the order of calls inside it counts. Flags go through Flag, which adds a
 * shared clip, shading and outline around Draw. The window icon follows the same steps without
 * Draw, since its caller names the whole file path.
 */
#include "tools/artgen/UiArt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <functional>
#include <string>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/UiPainter.h"

namespace artgen {
namespace fs = std::filesystem;
namespace {

// Angles are in radians and, with y growing downward, turn clockwise: 0 points right, Pi / 2 down
// and -Pi / 2 up.
constexpr double Pi = 3.14159265358979323846;

// A circle badge behind an icon.
void Badge(UiPainter& p, cairo_t* cr, double side, Rgb c) {
    // Drops any path left by the caller, which the first fill would otherwise paint too. The fills
    // and the stroke below empty the path themselves, so the later arcs need no such call.
    cairo_new_path(cr);
    // The dark disc sits 3% lower and is slightly larger than the face, so it shows mainly as a
    // lower edge. It ends exactly at the picture's bottom: 0.5 + 0.03 + 0.47 = 1, or y = 120 for a
    // side of 120.
    cairo_arc(cr, side / 2, side / 2 + side * 0.03, side * 0.47, 0, 2 * Pi);
    p.SetColor(c.Darker(0.6));
    cairo_fill(cr);
    cairo_arc(cr, side / 2, side / 2, side * 0.46, 0, 2 * Pi);
    p.SetGradient(0, side, c, 0.3, 0.85);
    cairo_fill(cr);
    cairo_arc(cr, side / 2, side / 2, side * 0.46, 0, 2 * Pi);
    // The white ring is centered on the face's edge, so half its width lies outside: 0.46 + 0.02 =
    // 0.48 of the side, which leaves 2% free and keeps the ring uncut.
    cairo_set_line_width(cr, side * 0.04);
    p.SetColor(palette::White, 0.85);
    cairo_stroke(cr);
}

// Divides the area into equal bands in list order, left to right or top to bottom. A color listed
// twice in a row gives a band of double width, and a single color fills the whole area. An empty
// list paints nothing.
void Stripes(cairo_t* cr, double w, double h, bool vertical, std::initializer_list<Rgb> colors) {
    const int n = static_cast<int>(colors.size());
    int i = 0;
    for (const Rgb& c : colors) {
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        // Each band runs one unit into the next, which then paints over the excess, so no soft
        // seam shows where two edges meet between pixels. With three bands over a height of 86,
        // the first ends at 29.67 while the second starts at 28.67. The last band overruns the
        // area, and the clip set by Flag cuts it off.
        if (vertical) cairo_rectangle(cr, w * i / n, 0, w / n + 1, h);
        else cairo_rectangle(cr, 0, h * i / n, w, h / n + 1);
        cairo_fill(cr);
        ++i;
    }
}

// Flags, simplified to read at 100 pixels, inside a rounded frame.
void Flag(const fs::path& folder, const std::string& code, const std::function<void(UiPainter&, cairo_t*, double, double)>& paint) {
    // The paint callback works in its own 116 x 86 space with the origin at the cloth's corner and
    // need not care about the rounded corners. Draw runs the lambda before it returns, so
    // capturing by reference is enough here and in the lambdas of Flags.
    UiArt::Draw(folder, "flag_" + code, 120, 90, [&](UiPainter& p, cairo_t* cr) {
        p.RoundedRect(2, 2, 116, 86, 14);
        cairo_save(cr);
        // Clipping uses up the path, which is why the same rectangle is built again for the
        // outline further down.
        cairo_clip(cr);
        cairo_translate(cr, 2, 2);
        paint(p, cr, 116, 86);
        // Soft shading across the cloth.
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 116, 86);
        // White at the upper left fades to black at the lower right, both at low alpha, so the
        // flag's own colors stay readable. The gradient's coordinates count from the cloth's
        // corner, because the translation is still in force.
        cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.18);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.12);
        cairo_set_source(cr, shade);
        cairo_paint(cr);
        cairo_pattern_destroy(shade);
        // Lifts the clip and the shift together, and also undoes the line widths and colors the
        // callback set. Were the clip still active, the outer half of the outline would be lost.
        cairo_restore(cr);
        p.RoundedRect(2, 2, 116, 86, 14);
        // The line is centered on the edge at 2, so it covers 0.5 to 3.5 and stays inside the
        // picture.
        cairo_set_line_width(cr, 3);
        p.SetColor({0, 0, 0}, 0.25);
        cairo_stroke(cr);
    });
}

// Sizes are fractions of w and h, so a design follows the cloth size that Flag passes. Later
// shapes cover earlier ones, so each flag is built from the back to the front.
void Flags(const fs::path& folder) {
    const Rgb red = Rgb::Hex(0xd52b1e), white = palette::White, blue = Rgb::Hex(0x0a3d91), yellow = Rgb::Hex(0xffd200);
    Flag(folder, "en", [&](UiPainter&, cairo_t* cr, double w, double h) {
        Stripes(cr, w, h, false, {blue});
        // Both diagonals are stroked twice, first wide in white and then narrow in red, which
        // leaves a white border on each side. At a height of 86 the strokes are 17.2 and 6.9 wide.
        cairo_set_line_width(cr, h * 0.2);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, 0, 0), cairo_line_to(cr, w, h), cairo_move_to(cr, w, 0), cairo_line_to(cr, 0, h);
        cairo_stroke(cr);
        cairo_set_line_width(cr, h * 0.08);
        cairo_set_source_rgb(cr, red.r, red.g, red.b);
        cairo_move_to(cr, 0, 0), cairo_line_to(cr, w, h), cairo_move_to(cr, w, 0), cairo_line_to(cr, 0, h);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // Both bars go into one path and are filled together; they run in the same direction, so
        // their crossing is filled too. The red bars below are narrower by 0.035 of w and 0.05 of
        // h on each side, about 4 units of white.
        cairo_rectangle(cr, w * 0.42, 0, w * 0.16, h), cairo_rectangle(cr, 0, h * 0.38, w, h * 0.24);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, red.r, red.g, red.b);
        cairo_rectangle(cr, w * 0.455, 0, w * 0.09, h), cairo_rectangle(cr, 0, h * 0.43, w, h * 0.14);
        cairo_fill(cr);
    });
    Flag(folder, "zh", [&](UiPainter& p, cairo_t* cr, double w, double h) {
        Stripes(cr, w, h, false, {red});
        p.SetColor(yellow);
        // Star only leaves a path, so the fill must follow. A rotation of -Pi / 2 turns the first
        // point upward.
        p.Star(w * 0.2, h * 0.3, h * 0.16, h * 0.065, 5, -Pi / 2);
        cairo_fill(cr);
        for (int i = 0; i < 4; ++i) {
            // The small stars step down by 0.11 of the height and swing between two columns, x =
            // 41.8 and 48.7 at a width of 116. Adding i radians to the rotation gives each one a
            // different tilt.
            p.Star(w * 0.36 + (i % 2) * w * 0.06, h * (0.14 + i * 0.11), h * 0.05, h * 0.02, 5, -Pi / 2 + i);
            cairo_fill(cr);
        }
    });
    Flag(folder, "et", [&](UiPainter&, cairo_t* cr, double w, double h) {
        Stripes(cr, w, h, false, {Rgb::Hex(0x0072ce), Rgb::Hex(0x111111), white});
    });
    Flag(folder, "es", [&](UiPainter&, cairo_t* cr, double w, double h) {
        // Yellow is listed twice to make the middle band half of the height, with a quarter for
        // each red band.
        Stripes(cr, w, h, false, {Rgb::Hex(0xaa151b), yellow, yellow, Rgb::Hex(0xaa151b)});
    });
    Flag(folder, "fr", [&](UiPainter&, cairo_t* cr, double w, double h) {
        Stripes(cr, w, h, true, {Rgb::Hex(0x0055a4), white, Rgb::Hex(0xef4135)});
    });
    Flag(folder, "id", [&](UiPainter&, cairo_t* cr, double w, double h) { Stripes(cr, w, h, false, {red, white}); });
    Flag(folder, "ja", [&](UiPainter&, cairo_t* cr, double w, double h) {
        Stripes(cr, w, h, false, {white});
        cairo_arc(cr, w / 2, h / 2, h * 0.3, 0, 2 * Pi);
        cairo_set_source_rgb(cr, 0.74, 0, 0.18);
        cairo_fill(cr);
    });
    Flag(folder, "ko", [&](UiPainter&, cairo_t* cr, double w, double h) {
        Stripes(cr, w, h, false, {white});
        const double cx = w / 2, cy = h / 2, r = h * 0.25;
        // The emblem is layered: a red upper half and a blue lower half, then two discs of half
        // the radius side by side on the dividing line. The red disc bulges into the blue and the
        // blue one into the red, which bends the straight line into an S. Painting the discs
        // before the halves would hide these bulges.
        cairo_arc(cr, cx, cy, r, Pi, 2 * Pi);
        cairo_set_source_rgb(cr, 0.8, 0.05, 0.2);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, r, 0, Pi);
        cairo_set_source_rgb(cr, 0, 0.2, 0.55);
        cairo_fill(cr);
        cairo_arc(cr, cx - r / 2, cy, r / 2, 0, 2 * Pi);
        cairo_set_source_rgb(cr, 0.8, 0.05, 0.2);
        cairo_fill(cr);
        cairo_arc(cr, cx + r / 2, cy, r / 2, 0, 2 * Pi);
        cairo_set_source_rgb(cr, 0, 0.2, 0.55);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_set_line_width(cr, h * 0.035);
        for (int corner = 0; corner < 4; ++corner) {
            // The two bits of corner choose the signs: 0 is upper left, 1 upper right, 2 lower
            // left and 3 lower right.
            const double sx = corner % 2 ? 1 : -1, sy = corner / 2 ? 1 : -1;
            for (int bar = 0; bar < 3; ++bar) {
                // Each further bar moves outward by 0.055 of the height. At a height of 86 the
                // radius is 21.5, so d is 33.3, 38.1 and 42.8, all clear of the emblem. The
                // factors 0.8 and 0.6 then aim the row at its corner.
                const double d = r * 1.55 + bar * h * 0.055;
                const double px = cx + sx * d * 0.8, py = cy + sy * d * 0.6;
                // The ends lie on opposite sides of the bar's middle, and the swapped signs make
                // the bar lean across the line from the center in all four corners. The length is
                // 0.15 of the height.
                cairo_move_to(cr, px - sy * h * 0.06, py + sx * h * 0.045);
                cairo_line_to(cr, px + sy * h * 0.06, py - sx * h * 0.045);
            }
        }
        // All twelve bars are collected in one path and drawn with a single stroke.
        cairo_stroke(cr);
    });
    Flag(folder, "vi", [&](UiPainter& p, cairo_t* cr, double w, double h) {
        Stripes(cr, w, h, false, {Rgb::Hex(0xda251d)});
        p.SetColor(yellow);
        // A star with its point up reaches the full radius upward but only about 0.81 of it
        // downward, so its center is lowered slightly. At a height of 86 it spans 19.8 to 66.5,
        // close to even around the middle at 43.
        p.Star(w / 2, h / 2 + h * 0.03, h * 0.3, h * 0.12, 5, -Pi / 2);
        cairo_fill(cr);
    });
    Flag(folder, "pt", [&](UiPainter& p, cairo_t* cr, double w, double h) {
        cairo_set_source_rgb(cr, 0, 0.4, 0);
        cairo_rectangle(cr, 0, 0, w * 0.4, h);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_rectangle(cr, w * 0.4, 0, w * 0.6, h);
        cairo_fill(cr);
        // The ring is centered on the seam between the two fields, so they must be painted first.
        // The fill before it emptied the path, so the arc starts without a connecting line.
        cairo_arc(cr, w * 0.4, h / 2, h * 0.22, 0, 2 * Pi);
        p.SetColor(yellow);
        cairo_set_line_width(cr, h * 0.06);
        cairo_stroke(cr);
        p.RoundedRect(w * 0.4 - h * 0.1, h / 2 - h * 0.12, h * 0.2, h * 0.24, h * 0.06);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
}

}  // namespace

// Runs paint once, at once, and writes the file before returning; a file name is the name plus
// ".png". It makes no folder itself: WriteAll does that before its first call. An empty paint
// function throws.
void UiArt::Draw(const fs::path& folder, const std::string& name, int w, int h, const Paint& paint) {
    Canvas canvas(w, h);
    {
        // The inner block ends the Painter's life before the canvas is written.
        Painter cr(canvas);
        UiPainter p(*cr);
        paint(p, *cr);
    }
    canvas.WritePng(folder / (name + ".png"));
}

void UiArt::WriteAll(const fs::path& folder) {
    // An existing folder is fine; a folder that can't be made throws, and then nothing is drawn.
    fs::create_directories(folder);
    using namespace palette;

    // Panels and cards (nine-slice; grid 48,48,24,24 on 120 x 120 sources).
    Draw(folder, "panel", 120, 120, [](UiPainter& p, cairo_t*) { p.Card(0, 0, 120, 120, 40, Cream, Tan); });
    Draw(folder, "panel_dark", 120, 120, [](UiPainter& p, cairo_t*) { p.Card(0, 0, 120, 120, 40, Navy.Lighter(0.12), Navy.Darker(0.7)); });
    Draw(folder, "card", 120, 120, [](UiPainter& p, cairo_t*) { p.Card(0, 0, 120, 120, 30, White, Rgb::Hex(0xf1d7b0)); });
    Draw(folder, "ribbon", 120, 100, [](UiPainter& p, cairo_t* cr) {
        p.RoundedRect(0, 8, 120, 84, 22);
        p.SetGradient(8, 92, Red, 0.25, 0.8);
        cairo_fill(cr);
        // The gloss is 30 high with a radius of 15, so its ends are half circles.
        p.RoundedRect(6, 14, 108, 30, 15);
        p.SetColor(White, 0.22);
        cairo_fill(cr);
    });
    Draw(folder, "toast", 120, 120, [](UiPainter& p, cairo_t* cr) {
        p.RoundedRect(0, 0, 120, 120, 44);
        p.SetColor(Rgb::Hex(0x1b2238), 0.86);
        cairo_fill(cr);
        // The outline lies 3 units inside with its radius cut by the same 3, from 44 to 41, so the
        // two curves stay parallel. The outlines below follow the same rule.
        p.RoundedRect(3, 3, 114, 114, 41);
        cairo_set_line_width(cr, 3);
        p.SetColor(White, 0.25);
        cairo_stroke(cr);
    });
    Draw(folder, "pill", 120, 80, [](UiPainter& p, cairo_t* cr) {
        // A radius of 40 is half the height, which makes the ends full half circles.
        p.RoundedRect(0, 0, 120, 80, 40);
        p.SetColor(Rgb::Hex(0x0f1a30), 0.55);
        cairo_fill(cr);
        p.RoundedRect(2, 2, 116, 76, 38);
        cairo_set_line_width(cr, 3);
        p.SetColor(White, 0.35);
        cairo_stroke(cr);
    });
    Draw(folder, "row", 120, 120, [](UiPainter& p, cairo_t* cr) {
        p.RoundedRect(0, 0, 120, 120, 30);
        p.SetColor(Rgb::Hex(0xf3e2c4));
        cairo_fill(cr);
        p.RoundedRect(3, 3, 114, 114, 27);
        cairo_set_line_width(cr, 3);
        p.SetColor(Tan);
        cairo_stroke(cr);
    });
    Draw(folder, "row_selected", 120, 120, [](UiPainter& p, cairo_t* cr) {
        p.RoundedRect(0, 0, 120, 120, 30);
        p.SetColor(Rgb::Hex(0xd9f5cf));
        cairo_fill(cr);
        p.RoundedRect(3, 3, 114, 114, 27);
        // The selected row keeps the plain row's shape and doubles the line to 6. Centered 3 units
        // inside, it reaches exactly to the picture's edge.
        cairo_set_line_width(cr, 6);
        p.SetColor(Green.Darker(0.8));
        cairo_stroke(cr);
    });
    Draw(folder, "picture_frame", 120, 120, [](UiPainter& p, cairo_t* cr) {
        p.RoundedRect(0, 0, 120, 120, 26);
        p.SetGradient(0, 120, Rgb::Hex(0xc98b4a), 0.3, 0.8);
        cairo_fill(cr);
        p.RoundedRect(14, 14, 92, 92, 12);
        // CLEAR turns the fill into an eraser that cuts a transparent window into the frame. The
        // operator must go back to OVER before the next stroke, which would otherwise erase as
        // well.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // A line of 4 centered at 12 covers 10 to 14, so its inner side ends right at the window's
        // edge and gives it a dark rim.
        p.RoundedRect(12, 12, 96, 96, 13);
        cairo_set_line_width(cr, 4);
        p.SetColor(Rgb::Hex(0x6e4320), 0.8);
        cairo_stroke(cr);
    });
    Draw(folder, "text_box", 120, 120, [](UiPainter& p, cairo_t* cr) {
        p.RoundedRect(0, 0, 120, 120, 36);
        p.SetColor(White, 0.94);
        cairo_fill(cr);
        p.RoundedRect(4, 4, 112, 112, 32);
        cairo_set_line_width(cr, 6);
        p.SetColor(Tan);
        cairo_stroke(cr);
    });

    // Buttons: up and down faces (nine-slice; grid 40,36,40,30 on 120 x 110 sources).
    const struct {
        const char* name;
        Rgb color;
    } buttons[] = {{"button_orange", Orange}, {"button_green", Green}, {"button_blue", Blue}, {"button_red", Red},
                   {"button_purple", Purple}};
    // Up and down faces share one size and one box, so swapping them shifts nothing but the
    // painted press. The name becomes a std::string first, as two plain character pointers can't
    // be added.
    for (const auto& b : buttons) {
        Draw(folder, b.name, 120, 110, [&](UiPainter& p, cairo_t*) { p.ButtonFace(2, 2, 116, 104, 34, b.color, false); });
        Draw(folder, std::string(b.name) + "_down", 120, 110,
             [&](UiPainter& p, cairo_t*) { p.ButtonFace(2, 2, 116, 104, 34, b.color, true); });
    }
    Draw(folder, "round_button", 120, 120, [](UiPainter& p, cairo_t* cr) { Badge(p, cr, 120, Blue); });
    Draw(folder, "round_button_orange", 120, 120, [](UiPainter& p, cairo_t* cr) { Badge(p, cr, 120, Orange); });

    // The item bar's cell and found mark.
    Draw(folder, "item_cell", 150, 150, [](UiPainter& p, cairo_t* cr) {
        p.RoundedRect(4, 8, 142, 138, 30);
        p.SetColor({0, 0, 0}, 0.2);
        cairo_fill(cr);
        p.RoundedRect(4, 4, 142, 138, 30);
        p.SetGradient(4, 142, Rgb::Hex(0xfffaf0), 0.2, 0.93);
        cairo_fill(cr);
        // Two units inside with a line of 4, so the outline's outer side lies flush with the face.
        p.RoundedRect(6, 6, 138, 134, 28);
        cairo_set_line_width(cr, 4);
        p.SetColor(Tan);
        cairo_stroke(cr);
    });
    Draw(folder, "check", 64, 64, [](UiPainter& p, cairo_t* cr) {
        Badge(p, cr, 64, Green);
        p.Tick(8, 8, 48, White);
    });

    // Counters and resources.
    Draw(folder, "heart_full", 100, 100, [](UiPainter& p, cairo_t*) { p.Heart(4, 4, 92, Red, true); });
    Draw(folder, "heart_empty", 100, 100, [](UiPainter& p, cairo_t*) { p.Heart(4, 4, 92, Red, false); });
    Draw(folder, "coin", 100, 100, [](UiPainter& p, cairo_t*) { p.Coin(2, 2, 96); });
    Draw(folder, "bulb", 120, 120, [](UiPainter& p, cairo_t*) { p.Bulb(0, 0, 120); });
    Draw(folder, "plus", 70, 70, [](UiPainter& p, cairo_t* cr) {
        Badge(p, cr, 70, Green);
        // The arms run from 20 to 50 around the center at 35, and round caps add 5.5 at each end,
        // so they stay well inside the badge.
        cairo_set_line_width(cr, 11);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        p.SetColor(White);
        cairo_move_to(cr, 35, 20), cairo_line_to(cr, 35, 50), cairo_move_to(cr, 20, 35), cairo_line_to(cr, 50, 35);
        cairo_stroke(cr);
    });
    Draw(folder, "count_badge", 60, 60, [](UiPainter& p, cairo_t* cr) { Badge(p, cr, 60, Red); });
    Draw(folder, "wrong_mark", 120, 120, [](UiPainter& p, cairo_t* cr) {
        cairo_arc(cr, 60, 60, 50, 0, 2 * Pi);
        p.SetColor(Red, 0.3);
        cairo_fill(cr);
        p.Cross(10, 10, 100, Red);
    });

    // Icon buttons.
    Draw(folder, "icon_gear", 120, 120, [](UiPainter& p, cairo_t* cr) {
        Badge(p, cr, 120, Blue);
        p.Gear(24, 24, 72, White);
    });
    Draw(folder, "icon_home", 120, 120, [](UiPainter& p, cairo_t* cr) {
        Badge(p, cr, 120, Orange);
        p.Home(24, 22, 72, White);
    });
    Draw(folder, "icon_next", 120, 120, [](UiPainter& p, cairo_t* cr) {
        Badge(p, cr, 120, Green);
        p.Arrow(26, 26, 68, White);
    });
    Draw(folder, "icon_download", 120, 120, [](UiPainter& p, cairo_t* cr) {
        Badge(p, cr, 120, Purple);
        p.Download(26, 24, 68, White);
    });
    Draw(folder, "icon_close", 100, 100, [](UiPainter& p, cairo_t* cr) {
        Badge(p, cr, 100, Red);
        p.Cross(22, 22, 56, White);
    });
    Draw(folder, "icon_back", 120, 120, [](UiPainter& p, cairo_t* cr) {
        Badge(p, cr, 120, Blue);
        cairo_save(cr);
        // Mirrors the picture from left to right: x becomes 120 - x. The arrow's box, 26 to 94,
        // lands on itself while the tip moves from 87.2 to 32.8. The restore ends the mirroring.
        cairo_translate(cr, 120, 0);
        cairo_scale(cr, -1, 1);
        p.Arrow(26, 26, 68, White);
        cairo_restore(cr);
    });
    Draw(folder, "icon_collection", 140, 140, [](UiPainter& p, cairo_t* cr) {
        Badge(p, cr, 140, Purple);
        p.Frame(28, 28, 84, White);
    });
    Draw(folder, "icon_continue", 120, 120, [](UiPainter& p, cairo_t* cr) {
        Badge(p, cr, 120, Orange);
        p.Play(24, 24, 72, White);
    });
    Draw(folder, "ad_badge", 80, 60, [](UiPainter& p, cairo_t* cr) {
        p.RoundedRect(2, 2, 76, 56, 14);
        p.SetGradient(2, 58, Purple, 0.2, 0.8);
        cairo_fill(cr);
        p.Play(14, 4, 52, White);
    });
    Draw(folder, "saved_mark", 64, 64, [](UiPainter& p, cairo_t* cr) {
        Badge(p, cr, 64, Purple);
        p.Download(14, 12, 36, White);
    });
    Draw(folder, "magnifier", 300, 300, [](UiPainter& p, cairo_t*) { p.Magnifier(10, 10, 280, Blue.Lighter(0.5), Orange.Darker(0.8)); });

    // Tab icons, on (bright) and off (muted).
    const struct {
        const char* name;
        // A pointer to a UiPainter method, so one loop serves different icons. Only methods taking
        // x, y, size and one color fit this table, which leaves out those such as Heart and
        // Magnifier.
        void (UiPainter::*draw)(double, double, double, Rgb);
    } tabs[] = {{"tab_home", &UiPainter::Home}, {"tab_shop", &UiPainter::Basket}, {"tab_lock", &UiPainter::Lock},
                {"tab_pictures", &UiPainter::Frame}};
    for (const auto& t : tabs) {
        Draw(folder, std::string(t.name) + "_on", 120, 120, [&](UiPainter& p, cairo_t* cr) {
            // The bright icon sits on a badge at size 76; the muted one has no badge and grows to
            // 84. Both boxes are centered, as 22 + 76 + 22 and 18 + 84 + 18 both make 120.
            Badge(p, cr, 120, Orange);
            (p.*t.draw)(22, 22, 76, White);
        });
        Draw(folder, std::string(t.name) + "_off", 120, 120,
             [&](UiPainter& p, cairo_t*) { (p.*t.draw)(18, 18, 84, Rgb::Hex(0xc9d3e6)); });
    }
    Draw(folder, "tab_bar", 120, 160, [](UiPainter& p, cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 120, 160);
        p.SetGradient(0, 160, Navy, 0.12, 0.75);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 0, 120, 5);
        p.SetColor(Gold, 0.9);
        cairo_fill(cr);
    });

    // Settings rows and switch.
    const struct {
        const char* name;
        // The same scheme as the tab table, with a badge color for each icon.
        void (UiPainter::*draw)(double, double, double, Rgb);
        Rgb color;
    } settings[] = {{"icon_music", &UiPainter::Note, Purple}, {"icon_sound", &UiPainter::Speaker, Blue},
                    {"icon_vibration", &UiPainter::Phone, Orange}, {"icon_notice", &UiPainter::Bell, Green},
                    {"icon_language", &UiPainter::Globe, Blue}};
    for (const auto& s : settings)
        Draw(folder, s.name, 100, 100, [&](UiPainter& p, cairo_t* cr) {
            Badge(p, cr, 100, s.color);
            (p.*s.draw)(18, 18, 64, White);
        });
    Draw(folder, "switch_on", 180, 80, [](UiPainter& p, cairo_t* cr) {
        // On and off share this shape and differ only in color, so a swap doesn't move the edge.
        p.RoundedRect(2, 4, 176, 72, 36);
        p.SetGradient(4, 76, Green, 0.15, 0.8);
        cairo_fill(cr);
    });
    Draw(folder, "switch_off", 180, 80, [](UiPainter& p, cairo_t* cr) {
        p.RoundedRect(2, 4, 176, 72, 36);
        p.SetGradient(4, 76, Grey, 0.15, 0.85);
        cairo_fill(cr);
    });
    Draw(folder, "switch_knob", 64, 64, [](UiPainter& p, cairo_t* cr) {
        cairo_arc(cr, 32, 34, 28, 0, 2 * Pi);
        p.SetColor({0, 0, 0}, 0.25);
        cairo_fill(cr);
        // The knob covers 3 to 59, the same range as its gradient; the shadow disc lies 3 units
        // lower and shows below it.
        cairo_arc(cr, 32, 31, 28, 0, 2 * Pi);
        p.SetGradient(3, 59, White, 0, 0.9);
        cairo_fill(cr);
    });
    Draw(folder, "radio_check", 60, 60, [](UiPainter& p, cairo_t* cr) {
        Badge(p, cr, 60, Green);
        p.Tick(8, 8, 44, White);
    });
    // The language picker's confirm: a plain tick on the green button, which reads in every language.
    Draw(folder, "tick", 80, 80, [](UiPainter& p, cairo_t*) { p.Tick(4, 4, 72, White); });

    // Goods of the shop: a heap of coins and a pair of bulbs.
    Draw(folder, "goods_gold", 300, 300, [](UiPainter& p, cairo_t*) {
        // Each entry is x, y and size. Coins are painted in list order, so the last one lies in
        // front of the others.
        const double spots[][3] = {{30, 140, 120}, {150, 140, 120}, {90, 60, 130}, {90, 160, 120}};
        for (const auto& s : spots) p.Coin(s[0], s[1], s[2]);
    });
    Draw(folder, "goods_hint", 300, 300, [](UiPainter& p, cairo_t*) {
        p.Bulb(20, 60, 170);
        // The second bulb overlaps the first, and its glow tints the part of the first bulb that
        // it reaches.
        p.Bulb(110, 40, 190);
    });

    // Particles of the completion effect: a soft star and a paper scrap, white so the systems tint them.
    Draw(folder, "particle_star", 64, 64, [](UiPainter& p, cairo_t* cr) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(32, 32, 0, 32, 32, 30);
        // The glow fades to zero alpha at a radius of 30 and stays there beyond it, so painting
        // the whole canvas leaves no visible square.
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        // Four points with rotation 0 face right, down, left and up.
        p.Star(32, 32, 30, 9, 4, 0);
        p.SetColor(White);
        cairo_fill(cr);
    });
    Draw(folder, "particle_confetti", 40, 24, [](UiPainter& p, cairo_t* cr) {
        p.RoundedRect(2, 2, 36, 20, 5);
        p.SetColor(White);
        cairo_fill(cr);
    });

    Flags(folder);
}

// The caller passes a full file path whose folder must already be there, as no folder is made
// here. The magnifier comes after the picture frame, so it lies over the frame's lower right part.
void AppIcon::Write(const fs::path& file) {
    Canvas canvas(256, 256);
    {
        Painter cr(canvas);
        UiPainter p(*cr);
        p.RoundedRect(8, 8, 240, 240, 56);
        p.SetGradient(8, 248, palette::Blue, 0.2, 0.6);
        cairo_fill(*cr);
        p.Frame(30, 36, 170, palette::Cream);
        p.Magnifier(76, 72, 170, palette::White, palette::Orange);
        // The earlier fill used up the rectangle, so it is built again for the outline.
        p.RoundedRect(8, 8, 240, 240, 56);
        cairo_set_line_width(*cr, 6);
        p.SetColor(palette::White, 0.5);
        cairo_stroke(*cr);
    }
    canvas.WritePng(file);
}

}  // namespace artgen
