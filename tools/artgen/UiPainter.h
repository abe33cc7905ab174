#pragma once
// Vector shapes of the game's UI art, shared by the UI sheets and the window icon: one palette and one way
// of shading (a vertical gradient, a darker rim below, a soft highlight above), so every piece matches.
#include <cairo.h>

#include <cstdint>

namespace artgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
    static constexpr Rgb Hex(std::uint32_t v) {
        return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
    }
    Rgb Darker(double f) const { return {r * f, g * f, b * f}; }
    Rgb Lighter(double f) const { return {r + (1 - r) * f, g + (1 - g) * f, b + (1 - b) * f}; }
};

namespace palette {
inline constexpr Rgb Orange = Rgb::Hex(0xff9a2e);
inline constexpr Rgb Green = Rgb::Hex(0x5cc94a);
inline constexpr Rgb Blue = Rgb::Hex(0x3ea6f2);
inline constexpr Rgb Red = Rgb::Hex(0xf0524f);
inline constexpr Rgb Purple = Rgb::Hex(0x8a62d8);
inline constexpr Rgb Cream = Rgb::Hex(0xfff7e8);
inline constexpr Rgb Tan = Rgb::Hex(0xe2b77c);
inline constexpr Rgb Brown = Rgb::Hex(0x8a5a2b);
inline constexpr Rgb Navy = Rgb::Hex(0x26395e);
inline constexpr Rgb Gold = Rgb::Hex(0xffc93c);
inline constexpr Rgb White = Rgb::Hex(0xffffff);
inline constexpr Rgb Grey = Rgb::Hex(0xa9b0bd);
}  // namespace palette

class UiPainter {
public:
    explicit UiPainter(cairo_t* cr) : cr_(cr) {}

    void RoundedRect(double x, double y, double w, double h, double radius);
    void SetColor(Rgb c, double alpha = 1);
    // A vertical gradient from a lighter top to a darker bottom of the colour.
    void SetGradient(double y0, double y1, Rgb c, double lighter = 0.25, double darker = 0.82);

    // A raised, rounded button face: darker rim below (pressed: no rim, face lowered), glossy top.
    void ButtonFace(double x, double y, double w, double h, double radius, Rgb c, bool pressed);
    // A cream card with a tan border and a faint shadow.
    void Card(double x, double y, double w, double h, double radius, Rgb face, Rgb border);

    // Icons, drawn into the square (x, y, side).
    void Heart(double x, double y, double side, Rgb c, bool filled);
    void Coin(double x, double y, double side);
    void Bulb(double x, double y, double side);
    void Gear(double x, double y, double side, Rgb c);
    void Home(double x, double y, double side, Rgb c);
    void Arrow(double x, double y, double side, Rgb c);  // pointing right
    void Download(double x, double y, double side, Rgb c);
    void Cross(double x, double y, double side, Rgb c);
    void Tick(double x, double y, double side, Rgb c);
    void Play(double x, double y, double side, Rgb c);
    void Lock(double x, double y, double side, Rgb c);
    void Frame(double x, double y, double side, Rgb c);  // a framed landscape picture
    void Basket(double x, double y, double side, Rgb c);
    void Note(double x, double y, double side, Rgb c);     // music
    void Speaker(double x, double y, double side, Rgb c);  // sound
    void Phone(double x, double y, double side, Rgb c);    // vibration
    void Bell(double x, double y, double side, Rgb c);     // notices
    void Globe(double x, double y, double side, Rgb c);    // language
    void Magnifier(double x, double y, double side, Rgb glass, Rgb handle);
    void Star(double cx, double cy, double outer, double inner, int points, double rotation);

private:
    void StrokeOutline(double width, Rgb c, double alpha = 1);
    cairo_t* cr_;
};

}  // namespace artgen
