/*
 * Scales the style to output pixels, takes the matching texture from the cache, then converts the
 * box to the same pixels and aligns the texture in it. The returned fit lets the caller compare
 * text and box without measuring again.
 */
#include "platform/backend/sdl/TextBox.h"

#include <algorithm>
#include <cmath>

namespace plat::sdl {

TextBoxFit DrawTextBox(Painter& painter, TextCache& cache, const std::string& utf8, const TextStyle& style,
                 engine::Color colour, engine::Rect box, VerticalAlign vertical) {
    // Set at the output's resolution, so a text in a small window is as sharp as the window allows.
    float k = painter.Scale();
    TextStyle scaled = style;
    // Size 1 at a scale of 0.4 would round to 0, so the font size is held at 1 or more.
    scaled.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.size) * k)));
    scaled.wrapWidth = static_cast<int>(std::lround(static_cast<float>(style.wrapWidth) * k));
    scaled.lineSpacing = static_cast<int>(std::lround(static_cast<float>(style.lineSpacing) * k));
    TextCache::Entry e = cache.Get(utf8, scaled);
    box = painter.ToOutput(box);
    const TextBoxFit fit{e.width, e.height, static_cast<int>(std::lround(box.width)),
                         static_cast<int>(std::lround(box.height))};
    // An empty text has no texture; the fit then reports a text size of 0 with the real box size.
    if (!e.texture) return fit;
    float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    // Centred text of 140 in a box of 100 starts 20 left of the box and overhangs both sides
    // equally.
    float x = style.align == TextAlign::Left     ? box.x
              : style.align == TextAlign::Center ? box.x + (box.width - w) / 2
                                                 : box.x + box.width - w;
    float y = vertical == VerticalAlign::Top      ? box.y
              : vertical == VerticalAlign::Middle ? box.y + (box.height - h) / 2
                                                  : box.y + box.height - h;
    painter.OutputImage(e.texture, engine::Rect{x, y, w, h}, colour);
    return fit;
}

}  // namespace plat::sdl
