#pragma once
// Scaled copies of opaque textures, one per (texture, source rectangle, drawn size, colour), for a software
// renderer: there a scaled draw samples and blends every pixel on a slow path, while a copy of the same size
// is copied row by row. A copy is made by the renderer's own scaling (into a target texture, without blending),
// so it holds exactly the pixels a scaled draw would give; it is made the second time a draw asks for it, in a
// later frame, so a size that changes every frame (a tween) never pays for copies it does not reuse.
// A copy is a texture that the renderer copies without blending (of an opaque texture at full alpha), or
// pixels in memory that the caller blends itself (of anything else), the colour and alpha multiplied in.
// The copies are bounded in number and in pixels; the least recently used go first, and a copy unused for
// `MaxIdleFrames` goes at the end of a frame. A texture's new pixels (a new id) make its old copies unused.
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace plat::sdl {

class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // The copy of `source` of the texture scaled to width x height and multiplied by the colour, or null when
    // there is none yet (this draw is the first to ask) or none can be made. Leaves the render target, the
    // texture's blend mode and its colour and alpha modulation changed; the caller sets what it draws with.
    SDL_Texture* Get(SDL_Texture* texture, const SDL_Rect& source, int width, int height, SDL_Color colour);
    // The same as 32-bit ARGB pixels, `width` a row, multiplied by the colour's alpha too.
    const std::uint32_t* GetPixels(SDL_Texture* texture, const SDL_Rect& source, int width, int height, SDL_Color colour);
    void EndFrame();

    std::size_t Size() const { return copies_.size(); }

    static constexpr std::size_t MaxCopies = 256;
    static constexpr std::int64_t MaxPixels = 12 * 1024 * 1024;  // 48 MB: about six full-screen copies
    static constexpr std::uint64_t MaxIdleFrames = 300;

private:
    // Texture id, source x, y, w, h, width, height, colour (ARGB packed; alpha 0 for a texture copy).
    using Key = std::tuple<std::uint64_t, int, int, int, int, int, int, std::uint32_t>;
    struct Copy {
        bool made = false;  // false: asked once, not made yet
        SDL_Texture* texture = nullptr;
        std::vector<std::uint32_t> pixels;
        std::uint64_t lastFrame = 0;
    };
    Copy* Find(SDL_Texture* texture, const SDL_Rect& source, int width, int height, SDL_Color colour, bool pixels);
    bool Make(Copy& copy, SDL_Texture* texture, const SDL_Rect& source, int width, int height, SDL_Color colour,
              bool pixels);
    void Drop(std::map<Key, Copy>::iterator it);
    void MakeRoom(std::int64_t pixels);

    SDL_Renderer* renderer_;
    std::map<Key, Copy> copies_;
    std::int64_t pixels_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace plat::sdl
