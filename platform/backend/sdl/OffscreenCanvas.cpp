#include "platform/backend/sdl/OffscreenCanvas.h"

#include <SDL2/SDL_image.h>

#include <map>

#include "platform/backend/sdl/SdlError.h"

namespace plat::sdl {
namespace {

// Every living canvas by its renderer; canvases live on the main thread.
std::map<SDL_Renderer*, SDL_Surface*>& Canvases() {
    static std::map<SDL_Renderer*, SDL_Surface*> canvases;
    return canvases;
}

}  // namespace

OffscreenCanvas::OffscreenCanvas(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) ThrowSdlError("SDL_CreateRGBSurfaceWithFormat");
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        SDL_FreeSurface(surface_);
        ThrowSdlError("SDL_CreateSoftwareRenderer");
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Canvases()[renderer_] = surface_;
}

OffscreenCanvas::~OffscreenCanvas() {
    Canvases().erase(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

SDL_Color OffscreenCanvas::PixelAt(int x, int y) const {
    SDL_Color c{0, 0, 0, 0};
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return c;
    auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

SDL_Surface* OffscreenCanvas::SurfaceOf(SDL_Renderer* renderer) {
    const auto it = Canvases().find(renderer);
    return it == Canvases().end() ? nullptr : it->second;
}

void OffscreenCanvas::SavePng(const std::string& path) const { SaveSurfacePng(surface_, path); }

void SaveSurfacePng(SDL_Surface* surface, const std::string& path) {
    if (IMG_SavePNG(surface, path.c_str()) != 0)
        throw plat::engine::IOException("cannot write screenshot " + path + ": " + IMG_GetError());
}

}  // namespace plat::sdl
