#pragma once
// Blending written straight into a 32-bit ARGB surface, with the arithmetic of the software renderer's own
// blended fill and blended scaled copy, so that every pixel comes out as theirs does; but a whole row at a
// time, four pixels to a step, where the renderer goes pixel by pixel through a general loop. Callers clip
// the rectangle to the surface and to their clip first.
#include <SDL2/SDL.h>

#include <cstdint>

namespace plat::sdl {

class SoftwareBlend {
public:
    // Whether the surface is one these functions write: 32-bit ARGB.
    static bool Writes(const SDL_Surface* target);
    // Blends the colour over the rectangle: the colour premultiplied by its alpha, plus what was there times
    // the rest of the alpha (the alpha channel likewise), each product divided by 255 and rounded down.
    static void Fill(SDL_Surface* target, const SDL_Rect& rect, SDL_Color colour);
    // Blends one source pixel (32-bit ARGB, `stride` pixels a row, its top left at the rectangle's) over
    // each pixel of the rectangle, by the fill's arithmetic with each pixel's own alpha.
    static void Pixels(SDL_Surface* target, const SDL_Rect& rect, const std::uint32_t* source, int stride);
    // How the renderer blends a texture drawn unscaled: each of its blitters rounds in its own way.
    enum class Unscaled {
        // Untinted 32-bit ABGR: a pixel of alpha 0 leaves what was there, one of alpha 255 replaces it, any
        // other moves each channel towards it by (source - there) * alpha / 256, and the alpha becomes
        // alpha + there's alpha * (255 - alpha) / 256, rounded down.
        FromAbgr,
        // Untinted 32-bit ARGB: alpha 0 and 255 alike; any other gives source * alpha / 256 + there *
        // (255 - alpha) / 256 for each channel, and alpha * 255 / 256 + there's alpha * (255 - alpha) / 256.
        FromArgb,
        // Tinted, either format: every channel multiplied by the tint's (divided by 255, rounded down), then
        // blended as Pixels blends.
        Tinted,
    };
    // Blends RGBA bytes (`stride` pixels a row, its top left at the rectangle's) over the rectangle by the
    // blitter's arithmetic; `tint` counts for Tinted only.
    static void UnscaledRgba(SDL_Surface* target, const SDL_Rect& rect, const std::uint8_t* source, int stride,
                             Unscaled blitter, SDL_Color tint);
    // Copies the source pixels over the rectangle, replacing what was there.
    static void Copy(SDL_Surface* target, const SDL_Rect& rect, const std::uint32_t* source, int stride);
};

}  // namespace plat::sdl
