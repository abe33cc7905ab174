#pragma once
#include <SDL2/SDL.h>

#include <string>

#include "platform/backend/sdl/Letterbox.h"

namespace plat::sdl {

// A software renderer drawing into a surface in memory: headless frames and screenshots, with no display
// and no window. The pixels are the frame exactly as the window would show it at design size.
class OffscreenCanvas {
public:
    explicit OffscreenCanvas(int width = Letterbox::DesignWidth, int height = Letterbox::DesignHeight);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Surface* Surface() const { return surface_; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }

    SDL_Color PixelAt(int x, int y) const;
    // The surface an offscreen canvas's renderer draws into, for painters that write some pixels straight
    // into it; null for any other renderer (a window's).
    static SDL_Surface* SurfaceOf(SDL_Renderer* renderer);
    // Writes the surface as PNG; throws IOException on failure.
    void SavePng(const std::string& path) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Saves any surface as PNG (the window's screenshot path reads its pixels into one first).
void SaveSurfacePng(SDL_Surface* surface, const std::string& path);

}  // namespace plat::sdl
