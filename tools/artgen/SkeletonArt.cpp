#include "tools/artgen/SkeletonArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/UiArt.h"
#include "tools/artgen/UiPainter.h"

namespace artgen {
namespace fs = std::filesystem;
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Degrees = Pi / 180.0;

// The curtain's velvet and the navy of the game's dark panels.
constexpr Rgb Velvet = Rgb::Hex(0xb32f3b);
constexpr Rgb Ink = Rgb::Hex(0x1b2740);
constexpr Rgb Skin = Rgb::Hex(0xffdcbc);

// A soft disc of light: full at the centre, gone at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(glow, 0.4, c.r, c.g, c.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, glow);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

// A four-pointed twinkle with curved waists, pointing up, down, left and right.
void TwinklePath(cairo_t* cr, double cx, double cy, double r, double waist) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + waist, cy - waist, cx + waist, cy - waist, cx + r, cy);
    cairo_curve_to(cr, cx + waist, cy + waist, cx + waist, cy + waist, cx, cy + r);
    cairo_curve_to(cr, cx - waist, cy + waist, cx - waist, cy + waist, cx - r, cy);
    cairo_curve_to(cr, cx - waist, cy - waist, cx - waist, cy - waist, cx, cy - r);
    cairo_close_path(cr);
}

// A white twinkle in its own glow, filling the square of side s; the parts tint it.
void Sparkle(cairo_t* cr, double s) {
    const double c = s / 2;
    Glow(cr, c, c, s * 0.42, palette::White, 0.55);
    TwinklePath(cr, c, c, s * 0.48, s * 0.06);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    Glow(cr, c, c, s * 0.12, palette::White, 1);
}

// A ring of light: a bright line in a softer halo, with a faint fill inside.
void LightRing(cairo_t* cr, double c, double r, double width, double fill) {
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * Pi);
    cairo_set_source_rgba(cr, 1, 1, 1, fill);
    cairo_fill_preserve(cr);
    const double widths[] = {width * 2.6, width * 1.7, width};
    const double alphas[] = {0.18, 0.35, 0.95};
    for (int i = 0; i < 3; ++i) {
        cairo_set_line_width(cr, widths[i]);
        cairo_set_source_rgba(cr, 1, 1, 1, alphas[i]);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

// The game's name in the logo's lettering: chunky bold letters, each a little tilted and lifted, gold with a
// navy outline, a drop shadow and a gloss on their upper half. (cx, baseline) is the middle of the baseline;
// the letters are fitted into maxWidth.
void Wordmark(cairo_t* cr, const std::string& text, double cx, double baseline, double size, double maxWidth) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    const double track = size * 0.02;
    std::vector<double> advances;
    double width = 0;
    for (char ch : text) {
        const char glyph[2] = {ch, 0};
        cairo_text_extents_t e;
        cairo_text_extents(cr, glyph, &e);
        advances.push_back(e.x_advance + track);
        width += e.x_advance + track;
    }
    const double fit = std::min(1.0, maxWidth / width);
    cairo_set_font_size(cr, size * fit);
    cairo_new_path(cr);
    double x = cx - width * fit / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char glyph[2] = {text[i], 0};
        const double advance = advances[i] * fit;
        cairo_save(cr);
        cairo_translate(cr, x + advance / 2, baseline + (i % 2 == 0 ? 0 : -size * 0.05));
        cairo_rotate(cr, (i % 2 == 0 ? -4 : 3) * Degrees);
        cairo_move_to(cr, -advance / 2, 0);
        cairo_text_path(cr, glyph);
        cairo_restore(cr);
        x += advance;
    }
    cairo_path_t* letters = cairo_copy_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Shadow, outline, fill, gloss.
    cairo_save(cr);
    cairo_translate(cr, 0, size * 0.07);
    cairo_new_path(cr);
    cairo_append_path(cr, letters);
    cairo_set_line_width(cr, size * 0.2);
    cairo_set_source_rgba(cr, 0.04, 0.06, 0.12, 0.45);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, letters);
    cairo_set_line_width(cr, size * 0.16);
    cairo_set_source_rgb(cr, Ink.r, Ink.g, Ink.b);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, baseline - size * 0.78, 0, baseline + size * 0.05);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1, 0.97, 0.74);
    cairo_pattern_add_color_stop_rgb(gold, 0.45, palette::Gold.r, palette::Gold.g, palette::Gold.b);
    cairo_pattern_add_color_stop_rgb(gold, 1, palette::Orange.r, palette::Orange.g, palette::Orange.b);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - maxWidth, baseline - size, maxWidth * 2, size * 0.52);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_path_destroy(letters);
}

// A magnifying glass: the glass at (cx, cy) with radius r, its handle running down to the right; it
// reaches 1.4 r left of and above the centre and 2.35 r right of and below it.
void MagnifyingGlass(UiPainter& p, cairo_t* cr, double cx, double cy, double r, bool glassFace) {
    const double rim = r * 0.27;
    const double hx0 = cx + (r + rim * 0.3) * 0.7071, hy0 = cy + (r + rim * 0.3) * 0.7071;
    const double hx1 = cx + r * 2.05, hy1 = cy + r * 2.05;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The handle: dark edge, wood, a light streak, a gold collar at the rim.
    cairo_new_path(cr);
    cairo_move_to(cr, hx0, hy0);
    cairo_line_to(cr, hx1, hy1);
    cairo_set_line_width(cr, r * 0.6);
    p.SetColor(palette::Brown.Darker(0.5));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, r * 0.46);
    p.SetColor(palette::Brown.Lighter(0.12));
    cairo_stroke(cr);
    cairo_move_to(cr, hx0 + r * 0.22, hy0 + r * 0.12);
    cairo_line_to(cr, hx1 - r * 0.04, hy1 - r * 0.14);
    cairo_set_line_width(cr, r * 0.1);
    p.SetColor(palette::White, 0.25);
    cairo_stroke(cr);
    cairo_move_to(cr, hx0, hy0);
    cairo_line_to(cr, hx0 + r * 0.3, hy0 + r * 0.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, r * 0.62);
    p.SetColor(palette::Gold.Darker(0.8));
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The glass: pale blue, lighter towards the upper left.
    cairo_pattern_t* glass = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
    const Rgb light = palette::Blue.Lighter(0.85), deep = palette::Blue.Lighter(0.35);
    cairo_pattern_add_color_stop_rgba(glass, 0, light.r, light.g, light.b, glassFace ? 1 : 0.75);
    cairo_pattern_add_color_stop_rgba(glass, 1, deep.r, deep.g, deep.b, glassFace ? 1 : 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    // The rim: a dark edge either side of a gold band.
    cairo_arc(cr, cx, cy, r + rim / 2, 0, 2 * Pi);
    cairo_set_line_width(cr, rim * 1.35);
    p.SetColor(palette::Orange.Darker(0.45));
    cairo_stroke_preserve(cr);
    cairo_pattern_t* band = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
    const Rgb top = palette::Gold.Lighter(0.35), bottom = palette::Orange.Darker(0.9);
    cairo_pattern_add_color_stop_rgb(band, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(band, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, band);
    cairo_set_line_width(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(band);
    // Reflections on the glass.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.68, 200 * Degrees, 255 * Degrees);
    cairo_set_line_width(cr, r * 0.13);
    p.SetColor(palette::White, 0.9);
    cairo_stroke(cr);
    cairo_arc(cr, cx - r * 0.12, cy - r * 0.64, r * 0.07, 0, 2 * Pi);
    cairo_fill(cr);
}

void LoginLogo(const fs::path& folder) {
    // The logo plate with the game's name; its letters rise above the plate's top edge.
    UiArt::Draw(folder, "intro_badge", 700, 260, [](UiPainter& p, cairo_t* cr) {
        p.ButtonFace(40, 96, 620, 150, 64, palette::Blue, false);
        p.RoundedRect(40, 96, 620, 136, 64);
        cairo_set_line_width(cr, 6);
        p.SetColor(palette::Gold, 0.9);
        cairo_stroke(cr);
        Wordmark(cr, "Seekpix", 350, 190, 170, 590);
    });
    // The light behind the logo: a warm glow and a ring of rays (twelve, so that a turn of 30 degrees
    // brings back the same picture and the resting animation can loop it).
    UiArt::Draw(folder, "intro_halo", 460, 460, [](UiPainter&, cairo_t* cr) {
        Glow(cr, 230, 230, 228, Rgb::Hex(0xffe9a8), 0.9);
    });
    UiArt::Draw(folder, "intro_rays", 640, 640, [](UiPainter&, cairo_t* cr) {
        cairo_pattern_t* fade = cairo_pattern_create_radial(320, 320, 40, 320, 320, 318);
        cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.96, 0.8, 0.7);
        cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.96, 0.8, 0);
        cairo_new_path(cr);
        for (int i = 0; i < 12; ++i) {
            const double a = i * 30 * Degrees;
            cairo_move_to(cr, 320, 320);
            cairo_arc(cr, 320, 320, 318, a - 6 * Degrees, a + 6 * Degrees);
            cairo_close_path(cr);
        }
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    });
    // The gleam that sweeps over the plate: a slanted band of light, soft at every edge.
    UiArt::Draw(folder, "intro_shine", 90, 180, [](UiPainter&, cairo_t* cr) {
        cairo_pattern_t* across = cairo_pattern_create_linear(20, 0, 70, 0);
        cairo_pattern_add_color_stop_rgba(across, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(across, 0.5, 1, 1, 1, 0.85);
        cairo_pattern_add_color_stop_rgba(across, 1, 1, 1, 1, 0);
        cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, 0, 180);
        cairo_pattern_add_color_stop_rgba(along, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(along, 0.25, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(along, 0.75, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(along, 1, 0, 0, 0, 0);
        cairo_translate(cr, 45, 90);
        cairo_matrix_t slant;
        cairo_matrix_init(&slant, 1, 0, -0.3, 1, 0, 0);
        cairo_transform(cr, &slant);
        cairo_translate(cr, -45, -90);
        cairo_set_source(cr, across);
        cairo_mask(cr, along);
        cairo_pattern_destroy(across);
        cairo_pattern_destroy(along);
    });
    UiArt::Draw(folder, "intro_lens", 220, 220, [](UiPainter& p, cairo_t* cr) { MagnifyingGlass(p, cr, 80, 80, 57, false); });
    UiArt::Draw(folder, "sparkle", 72, 72, [](UiPainter&, cairo_t* cr) { Sparkle(cr, 72); });
    UiArt::Draw(folder, "sparkle_small", 44, 44, [](UiPainter&, cairo_t* cr) { Sparkle(cr, 44); });
}

void GuideHand(const fs::path& folder) {
    // A pointing hand drawn upright (fingertip at (50, 4) of its own frame) and tilted 20 degrees so that the
    // fingertip lands at (40, 12) of the picture: the skeleton places that point on the spot to tap.
    UiArt::Draw(folder, "hand", 140, 170, [](UiPainter& p, cairo_t* cr) {
        cairo_translate(cr, 40, 12);
        cairo_rotate(cr, -20 * Degrees);
        cairo_translate(cr, -50, -4);
        auto skin = [&] {
            cairo_new_path(cr);
            p.RoundedRect(38, 4, 24, 82, 12);                           // the index finger
            p.RoundedRect(32, 56, 64, 70, 24);                          // the fist
            for (double y : {68.0, 87.0, 106.0}) {                      // the folded fingers
                cairo_new_sub_path(cr);
                cairo_arc(cr, 88, y, 13, 0, 2 * Pi);
            }
            cairo_save(cr);                                             // the thumb, along the left
            cairo_translate(cr, 30, 90);
            cairo_rotate(cr, -22 * Degrees);
            cairo_scale(cr, 1, 2);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 12, 0, 2 * Pi);
            cairo_restore(cr);
        };
        // The outline is the union's edge: a wide stroke of every shape, then every fill over it.
        skin();
        cairo_set_line_width(cr, 10);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        p.SetColor(palette::Brown.Darker(0.85));
        cairo_stroke(cr);
        skin();
        p.SetGradient(0, 130, Skin, 0.35, 0.9);
        cairo_fill(cr);
        // Creases between the folded fingers, the nail and a light edge on the finger.
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        p.SetColor(palette::Brown, 0.55);
        for (double y : {78.0, 97.0}) {
            cairo_move_to(cr, 70, y);
            cairo_line_to(cr, 92, y);
        }
        cairo_stroke(cr);
        p.RoundedRect(43, 9, 14, 14, 6);
        p.SetColor(palette::White, 0.55);
        cairo_fill(cr);
        cairo_move_to(cr, 42, 30);
        cairo_line_to(cr, 42, 62);
        cairo_set_line_width(cr, 4);
        p.SetColor(palette::White, 0.45);
        cairo_stroke(cr);
        // The sleeve's cuff.
        p.RoundedRect(28, 120, 72, 30, 9);
        p.SetColor(palette::Brown.Darker(0.85));
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        p.SetGradient(120, 150, palette::Blue, 0.2, 0.8);
        cairo_fill(cr);
        cairo_rectangle(cr, 30, 126, 68, 6);
        p.SetColor(palette::White, 0.7);
        cairo_fill(cr);
    });
    UiArt::Draw(folder, "ripple", 100, 100, [](UiPainter&, cairo_t* cr) { LightRing(cr, 50, 38, 5, 0.2); });
}

void TapBurst(const fs::path& folder) {
    UiArt::Draw(folder, "tap_ring", 90, 90, [](UiPainter&, cairo_t* cr) { LightRing(cr, 45, 34, 4, 0.08); });
    // Eight short rays, each a slim wedge that narrows outwards.
    UiArt::Draw(folder, "tap_rays", 130, 130, [](UiPainter& p, cairo_t* cr) {
        cairo_new_path(cr);
        for (int i = 0; i < 8; ++i) {
            const double a = (i * 45 + 22.5) * Degrees;
            const double c = std::cos(a), s = std::sin(a);
            const double r0 = 36, r1 = 62, w0 = 5, w1 = 1.5;
            cairo_move_to(cr, 65 + c * r0 - s * w0, 65 + s * r0 + c * w0);
            cairo_line_to(cr, 65 + c * r1 - s * w1, 65 + s * r1 + c * w1);
            cairo_line_to(cr, 65 + c * r1 + s * w1, 65 + s * r1 - c * w1);
            cairo_line_to(cr, 65 + c * r0 + s * w0, 65 + s * r0 - c * w0);
            cairo_close_path(cr);
        }
        p.SetColor(palette::Gold.Lighter(0.55));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        p.SetColor(palette::Orange, 0.6);
        cairo_stroke(cr);
    });
}

// Velvet folds across a width: darker in the hollows, a sheen on each crest; `folds` crests, the first at
// half a fold from the left edge.
void Folds(cairo_t* cr, double width, double y0, double y1, int folds) {
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, width, 0);
    const int steps = folds * 8;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const double wave = std::cos(2 * Pi * (t * folds - 0.5));  // -1 in a hollow, 1 on a crest
        if (wave < 0) cairo_pattern_add_color_stop_rgba(shade, t, 0.1, 0, 0.02, -wave * 0.42);
        else cairo_pattern_add_color_stop_rgba(shade, t, 1, 0.85, 0.85, std::pow(wave, 4) * 0.16);
    }
    cairo_rectangle(cr, 0, y0, width, y1 - y0);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

// A band of gold braid along a path already set: dark edge, gold, a light thread.
void Braid(UiPainter& p, cairo_t* cr, double width) {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width + 6);
    p.SetColor(palette::Brown.Darker(0.7));
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    cairo_set_line_width(cr, width);
    p.SetColor(palette::Gold.Darker(0.95));
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    cairo_set_line_width(cr, width * 0.25);
    p.SetColor(palette::Gold.Lighter(0.6));
    cairo_stroke(cr);
    cairo_path_destroy(path);
}

void Curtain(const fs::path& folder) {
    // The two halves of the loading curtain, 1080 pixels wide and 1000 tall, meeting at the screen's middle:
    // the upper one's scalloped hem hangs 40 pixels over the seam, and the lower one reaches 40 pixels above
    // it, behind the hem, so that no gap shows between the scallops. Nine folds each, in line.
    constexpr double W = 1080;
    constexpr int Folds9 = 9;
    constexpr double Hem = 930;  // where the upper half's scallops start
    UiArt::Draw(folder, "curtain_top", 1080, 1000, [&](UiPainter& p, cairo_t* cr) {
        const double scallop = W / Folds9;
        auto hem = [&](double dy) {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, W, 0);
            cairo_line_to(cr, W, Hem + dy);
            for (int i = Folds9 - 1; i >= 0; --i) {
                const double x1 = (i + 1) * scallop, x0 = i * scallop;
                cairo_curve_to(cr, x1 - scallop * 0.12, Hem + 58 + dy, x0 + scallop * 0.12, Hem + 58 + dy, x0, Hem + dy);
            }
            cairo_close_path(cr);
        };
        // Its shadow on the lower half, then the velvet.
        for (int i = 3; i >= 1; --i) {
            cairo_save(cr);
            cairo_translate(cr, 0, i * 4);
            hem(0);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        hem(0);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        p.SetGradient(0, Hem + 60, Velvet, 0.05, 0.72);
        cairo_fill(cr);
        Folds(cr, W, 0, Hem + 60, Folds9);
        cairo_restore(cr);
        // Braid along the hem, a tassel where two scallops meet.
        cairo_new_path(cr);
        cairo_move_to(cr, W, Hem - 4);
        for (int i = Folds9 - 1; i >= 0; --i) {
            const double x1 = (i + 1) * scallop, x0 = i * scallop;
            cairo_curve_to(cr, x1 - scallop * 0.12, Hem + 50, x0 + scallop * 0.12, Hem + 50, x0, Hem - 4);
        }
        Braid(p, cr, 12);
        for (int i = 1; i < Folds9; ++i) {
            const double x = i * scallop;
            cairo_move_to(cr, x, Hem - 2);
            cairo_line_to(cr, x, Hem + 22);
            cairo_set_line_width(cr, 4);
            p.SetColor(palette::Gold.Darker(0.8));
            cairo_stroke(cr);
            cairo_arc(cr, x, Hem + 30, 10, 0, 2 * Pi);
            p.SetColor(palette::Brown.Darker(0.7));
            cairo_fill(cr);
            cairo_arc(cr, x, Hem + 29, 7.5, 0, 2 * Pi);
            p.SetGradient(Hem + 21, Hem + 37, palette::Gold, 0.4, 0.85);
            cairo_fill(cr);
        }
        // A valance of braid near the top edge, as a curtain hangs from its rail.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 150);
        cairo_line_to(cr, W, 150);
        Braid(p, cr, 10);
    });
    UiArt::Draw(folder, "curtain_bottom", 1080, 1000, [&](UiPainter& p, cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, W, 1000);
        p.SetGradient(0, 1000, Velvet.Darker(0.92), 0.0, 0.62);
        cairo_fill(cr);
        Folds(cr, W, 0, 1000, Folds9);
        // The hem at the floor: braid and a fringe.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 940);
        cairo_line_to(cr, W, 940);
        Braid(p, cr, 10);
        cairo_set_line_width(cr, 3);
        for (double x = 6; x < W; x += 12) {
            cairo_move_to(cr, x, 948);
            cairo_line_to(cr, x, 988);
        }
        p.SetColor(palette::Gold.Darker(0.85));
        cairo_stroke(cr);
    });
}

void CurtainMascot(const fs::path& folder) {
    // The curtain's mascot: a magnifying glass with a face on its glass (the eyes are parts of their own, so
    // that they blink), in a spotlight on the velvet.
    UiArt::Draw(folder, "mascot", 320, 320, [](UiPainter& p, cairo_t* cr) {
        constexpr double c = 119, r = 85;
        MagnifyingGlass(p, cr, c, c, r, true);
        // Cheeks and a smile.
        for (double x : {c - 44, c + 44}) {
            cairo_save(cr);
            cairo_translate(cr, x, c + 26);
            cairo_scale(cr, 1.4, 1);
            cairo_arc(cr, 0, 0, 10, 0, 2 * Pi);
            cairo_restore(cr);
            p.SetColor(palette::Red.Lighter(0.35), 0.55);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_arc(cr, c, c + 14, 28, 25 * Degrees, 155 * Degrees);
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        p.SetColor(Ink);
        cairo_stroke(cr);
    });
    UiArt::Draw(folder, "mascot_eye", 30, 40, [](UiPainter& p, cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 15, 20);
        cairo_scale(cr, 1, 1.35);
        cairo_arc(cr, 0, 0, 12, 0, 2 * Pi);
        cairo_restore(cr);
        p.SetColor(Ink);
        cairo_fill(cr);
        cairo_arc(cr, 11, 13, 4.5, 0, 2 * Pi);
        p.SetColor(palette::White, 0.95);
        cairo_fill(cr);
    });
    UiArt::Draw(folder, "spotlight", 560, 560, [](UiPainter&, cairo_t* cr) {
        Glow(cr, 280, 280, 278, Rgb::Hex(0xffe2a0), 0.5);
    });
    // The curtain's dots, drawn for the lower half's 70 pixels per unit: little gold balls.
    UiArt::Draw(folder, "dot", 36, 36, [](UiPainter& p, cairo_t* cr) {
        cairo_arc(cr, 18, 19, 15, 0, 2 * Pi);
        p.SetColor(palette::Brown.Darker(0.6), 0.8);
        cairo_fill(cr);
        cairo_arc(cr, 18, 18, 14, 0, 2 * Pi);
        p.SetGradient(4, 32, palette::Gold, 0.45, 0.85);
        cairo_fill(cr);
        cairo_arc(cr, 13, 12, 4, 0, 2 * Pi);
        p.SetColor(palette::White, 0.8);
        cairo_fill(cr);
    });
}

}  // namespace

void SkeletonArt::WriteAll(const fs::path& folder) {
    fs::create_directories(folder);
    LoginLogo(folder);
    GuideHand(folder);
    TapBurst(folder);
    Curtain(folder);
    CurtainMascot(folder);
}

}  // namespace artgen
