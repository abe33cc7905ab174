#pragma once
// An image file read back as RGBA, for tests that compare what the game wrote or drew with what it should
// have: screenshots, saved pictures, the photographs the content ships.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace sdltest {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The file decoded into a surface of RGBA32 pixels; null when it does not decode.
inline Surface LoadRgba(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    return Surface(rgba, SDL_FreeSurface);
}

// The file's pixels as RGBA words, rows packed without their pitch, with its size; empty when it does not
// decode.
inline std::vector<std::uint32_t> RgbaPixels(const std::filesystem::path& file, int& width, int& height) {
    const Surface rgba = LoadRgba(file);
    if (!rgba) return {};
    width = rgba->w;
    height = rgba->h;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
        pixels.insert(pixels.end(), row, row + rgba->w);
    }
    return pixels;
}

}  // namespace sdltest
