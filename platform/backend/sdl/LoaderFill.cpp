#include "platform/backend/sdl/LoaderFill.h"

#include <algorithm>

namespace plat::sdl {

RectF FitContent(float cw, float ch, RectF box, FillMode mode, float alignX, float alignY) {
    if (cw <= 0 || ch <= 0) return RectF{box.x, box.y, 0, 0};
    float sx = box.w / cw, sy = box.h / ch;
    float w = cw, h = ch;
    switch (mode) {
        case FillMode::None:
            break;
        case FillMode::Scale:
            w = cw * std::min(sx, sy);
            h = ch * std::min(sx, sy);
            break;
        case FillMode::ScaleMatchHeight:
            w = cw * sy;
            h = box.h;
            break;
        case FillMode::ScaleMatchWidth:
            w = box.w;
            h = ch * sx;
            break;
        case FillMode::ScaleFree:
            w = box.w;
            h = box.h;
            break;
        case FillMode::ScaleNoBorder:
            w = cw * std::max(sx, sy);
            h = ch * std::max(sx, sy);
            break;
    }
    return RectF{box.x + (box.w - w) * alignX, box.y + (box.h - h) * alignY, w, h};
}

void DrawLoader(Painter& painter, SDL_Texture* texture, int width, int height, RectF box, FillMode mode, Colour tint,
                float alignX, float alignY) {
    if (!texture) return;
    RectF dest = FitContent(static_cast<float>(width), static_cast<float>(height), box, mode, alignX, alignY);
    bool crops = dest.x < box.x || dest.y < box.y || dest.x + dest.w > box.x + box.w || dest.y + dest.h > box.y + box.h;
    if (crops) painter.PushClip(box);
    painter.Image(texture, nullptr, dest, tint);
    if (crops) painter.PopClip();
}

}  // namespace plat::sdl
