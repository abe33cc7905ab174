#pragma once
// What the renderer knows of a texture's pixels, kept with the texture itself (as its SDL user data) so that
// any holder of the texture can ask:
// - whether every pixel is at full alpha: drawn untinted at full alpha it needs no blending, since blending
//   a pixel of full alpha gives that pixel;
// - whether a source rectangle holds a single colour: a draw of it is then a fill of that colour;
// - an id that is new each time the pixels are recorded, so a copy made from the texture (a scaled copy) is
//   known to be stale once the texture was uploaded again or destroyed and its address reused.
// Whoever records a texture forgets it before destroying it; a texture never recorded (a rendered text) is
// neither opaque nor of one colour, and has id 0.
#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>

namespace plat::sdl {

class TextureFacts {
public:
    // Records the texture made from the surface (a fresh record replaces an earlier one).
    static void Record(SDL_Texture* texture, SDL_Surface* surface);
    // The same from RGBA pixels, four bytes a pixel, rows of `width` pixels without padding.
    static void Record(SDL_Texture* texture, const std::uint8_t* rgba, int width, int height);
    static void Forget(SDL_Texture* texture);
    // Forgets the texture and destroys it (a null texture is nothing to do).
    static void Destroy(SDL_Texture* texture);

    static bool IsOpaque(SDL_Texture* texture);
    // The colour of every pixel in `source` when they are all the same, as RGBA bytes; none when they differ,
    // when the texture is too large to keep its pixels for the question, or when the rectangle leaves it.
    static std::optional<SDL_Color> UniformColour(SDL_Texture* texture, const SDL_Rect& source);
    // The texture's RGBA bytes, rows of its width without padding, when it keeps them; else null.
    static const std::uint8_t* Pixels(SDL_Texture* texture, int* width);
    static std::uint64_t Id(SDL_Texture* texture);

    // Textures up to this many pixels keep a copy of their pixels for UniformColour and Pixels: UI art and icons, whose
    // nine-slice middles and plain parts are the draws that become fills; pictures are larger.
    static constexpr int MaxKeptPixels = 512 * 512;
};

}  // namespace plat::sdl
