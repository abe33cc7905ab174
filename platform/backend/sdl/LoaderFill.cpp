/*
 * Works out where a loader's content lands in its box and draws it there, clipping only when the
 * result sticks out. FitContent is pure arithmetic; DrawLoader feeds it the texture's size and
 * passes the rectangle to the painter.
 */
#include "platform/backend/sdl/LoaderFill.h"

#include <algorithm>

namespace plat::sdl {

engine::Rect FitContent(float cw, float ch, engine::Rect box, FillMode mode, float alignX, float alignY) {
    // Empty content would divide by zero below.
    if (cw <= 0 || ch <= 0) return engine::Rect{box.x, box.y, 0, 0};
    float sx = box.width / cw, sy = box.height / ch;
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
            h = box.height;
            break;
        case FillMode::ScaleMatchWidth:
            w = box.width;
            h = ch * sx;
            break;
        case FillMode::ScaleFree:
            w = box.width;
            h = box.height;
            break;
        case FillMode::ScaleNoBorder:
            // Content of 200 x 100 in a 100 x 100 box has sx 0.5 and sy 1, so it stays 200 x 100
            // here, while Scale makes it 100 x 50.
            w = cw * std::max(sx, sy);
            h = ch * std::max(sx, sy);
            break;
    }
    // Oversized content gets a negative offset: (100 - 200) * 0.5 = -50 centres it.
    return engine::Rect{box.x + (box.width - w) * alignX, box.y + (box.height - h) * alignY, w, h};
}

void DrawLoader(Painter& painter, SDL_Texture* texture, int width, int height, engine::Rect box, FillMode mode,
                engine::Color tint, float alignX, float alignY) {
    if (!texture) return;
    engine::Rect dest = FitContent(static_cast<float>(width), static_cast<float>(height), box, mode, alignX, alignY);
    bool crops = dest.x < box.x || dest.y < box.y || dest.x + dest.width > box.x + box.width ||
                 dest.y + dest.height > box.y + box.height;
    if (crops) painter.PushClip(box);
    painter.Image(texture, nullptr, dest, tint);
    if (crops) painter.PopClip();
}

}  // namespace plat::sdl
