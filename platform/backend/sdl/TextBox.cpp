#include "platform/backend/sdl/TextBox.h"

#include <algorithm>
#include <cmath>

namespace plat::sdl {

void DrawTextBox(Painter& painter, TextCache& cache, const std::string& utf8, const TextStyle& style, Colour colour,
                 RectF box, VerticalAlign vertical) {
    // Set at the output's resolution, so a text in a small window is as sharp as the window allows.
    float k = painter.Scale();
    TextStyle scaled = style;
    scaled.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.size) * k)));
    scaled.wrapWidth = static_cast<int>(std::lround(static_cast<float>(style.wrapWidth) * k));
    scaled.lineSpacing = static_cast<int>(std::lround(static_cast<float>(style.lineSpacing) * k));
    TextCache::Entry e = cache.Get(utf8, scaled);
    if (!e.texture) return;
    box = painter.ToOutput(box);
    float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    float x = style.align == TextAlign::Left     ? box.x
              : style.align == TextAlign::Center ? box.x + (box.w - w) / 2
                                                 : box.x + box.w - w;
    float y = vertical == VerticalAlign::Top      ? box.y
              : vertical == VerticalAlign::Middle ? box.y + (box.h - h) / 2
                                                  : box.y + box.h - h;
    painter.OutputImage(e.texture, RectF{x, y, w, h}, colour);
}

}  // namespace plat::sdl
