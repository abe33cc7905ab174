/*
 * Scale, viewport and clip left by earlier drawing are reset first, so the painter's new mapping
 * starts from plain target pixels.
 */
#include "platform/backend/sdl/CanvasMapping.h"

namespace plat::sdl {

void BeginLetterboxedFrame(Painter& painter, const Letterbox& box) {
    SDL_Renderer* renderer = painter.Renderer();
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    painter.SetMapping(box);
}

}  // namespace plat::sdl
