#pragma once
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>

namespace plat::sdl {

// A colour with components in [0, 1], as the scene and UI descriptions give them.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    static std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
    SDL_Color ToSdl() const { return SDL_Color{ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }
    Colour WithAlpha(float alpha) const { return Colour{r, g, b, a * alpha}; }
    bool operator==(const Colour&) const = default;
};

}  // namespace plat::sdl
