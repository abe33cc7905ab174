/*
 * Gives SDL a software renderer that draws into a memory surface, so frames can be made without a
 * window, and reads the result back as single pixels or as a PNG file. Each canvas enters itself
 * in a map by renderer, from which SurfaceOf finds the surface behind a renderer. SaveSurfacePng
 * takes other surfaces too and reports failures by throwing.
 */
#include "platform/backend/sdl/OffscreenCanvas.h"

#include <fstream>
#include <map>

#include "platform/backend/sdl/SdlError.h"
#include "platform/engine/PngEncoder.h"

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
        // The destructor does not run when the constructor throws, so the surface is freed here.
        SDL_FreeSurface(surface_);
        ThrowSdlError("SDL_CreateSoftwareRenderer");
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Canvases()[renderer_] = surface_;
}

OffscreenCanvas::~OffscreenCanvas() {
    // Leaves the map first, so SurfaceOf cannot return a surface that is being freed.
    Canvases().erase(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

SDL_Color OffscreenCanvas::PixelAt(int x, int y) const {
    SDL_Color c{0, 0, 0, 0};
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return c;
    // Rows are pitch bytes apart, which can be more than the width times four, so the row is found
    // in bytes before indexing by pixel.
    auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Null for a renderer that belongs to no living canvas, such as a window's.
SDL_Surface* OffscreenCanvas::SurfaceOf(SDL_Renderer* renderer) {
    const auto it = Canvases().find(renderer);
    return it == Canvases().end() ? nullptr : it->second;
}

void OffscreenCanvas::SavePng(const std::string& path) const { SaveSurfacePng(surface_, path); }

void SaveSurfacePng(SDL_Surface* surface, const std::string& path) {
    const auto refuse = [&path](const std::string& why) {
        return plat::engine::IOException("cannot write screenshot " + path + ": " + why);
    };
    // The PNG holds the same pixels as the surface: RGBA where it has alpha, RGB where not. Canvases and window
    // reads are 32-bit ARGB, whose bytes the encoder takes as they are; other formats are converted first.
    const bool alpha = surface->format->Amask != 0;
    const Uint32 format = surface->format->format;
    // A surface that needs locking has no directly readable pixels, so it goes through the
    // converted copy as well.
    const bool direct = !SDL_MUSTLOCK(surface) && (format == SDL_PIXELFORMAT_BGRA32 || format == SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* rows =
        direct ? surface : SDL_ConvertSurfaceFormat(surface, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0);
    if (!rows) throw refuse(SDL_GetError());
    const auto png = plat::engine::PngEncoder::Encode({rows->w, rows->h, rows->pitch,
                                                       static_cast<const std::uint8_t*>(rows->pixels), alpha,
                                                       rows->format->format == SDL_PIXELFORMAT_BGRA32});
    // Only a converted copy is freed; the caller keeps its own surface. This comes before the
    // check on png so that a refusal does not leak the copy.
    if (rows != surface) SDL_FreeSurface(rows);
    if (!png) throw refuse("the PNG encoder refused the pixels");
    // Opened only once the encoding has succeeded, because truncating earlier would destroy an
    // existing file even when there is nothing to write.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The flush brings out errors that buffering would hide until the stream closes, where they
    // would go unnoticed.
    if (!out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size())) ||
        !out.flush())
        throw refuse("cannot write the file");
}

}  // namespace plat::sdl
