#include "platform/backend/sdl/TextureFacts.h"

#include <array>
#include <atomic>
#include <cstring>
#include <map>
#include <vector>

namespace plat::sdl {
namespace {

struct Facts {
    std::uint64_t id = 0;
    bool opaque = false;
    int width = 0, height = 0;
    // RGBA bytes of every pixel, or empty when the texture is too large (or its pixels were not readable).
    std::vector<std::uint8_t> rgba;
    // Answers already given, by source rectangle (x, y, w, h): nine-slice parts ask the same every frame.
    std::map<std::array<int, 4>, std::optional<SDL_Color>> uniform;
};

// Answers kept per texture at most; a texture drawn in more parts than this starts again.
constexpr std::size_t MaxAnswers = 256;

std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

Facts* Of(SDL_Texture* texture) { return texture ? static_cast<Facts*>(SDL_GetTextureUserData(texture)) : nullptr; }

void Attach(SDL_Texture* texture, Facts* facts) {
    TextureFacts::Forget(texture);
    facts->id = NextId();
    SDL_SetTextureUserData(texture, facts);
}

bool AllOpaque(const std::uint8_t* rgba, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i)
        if (rgba[4 * i + 3] != 255) return false;
    return true;
}

// Whether every pixel of a 32-bit surface has its alpha bits all set.
bool SurfaceOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                  static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & format->Amask) != format->Amask) return false;
    }
    return true;
}

}  // namespace

void TextureFacts::Record(SDL_Texture* texture, SDL_Surface* surface) {
    if (!texture || !surface) return;
    auto* facts = new Facts;
    facts->width = surface->w;
    facts->height = surface->h;
    const SDL_PixelFormat* format = surface->format;
    const bool keyed = SDL_HasColorKey(surface) || SDL_ISPIXELFORMAT_INDEXED(format->format);
    if (!keyed) {
        if (format->Amask == 0) {
            facts->opaque = true;  // no alpha channel: every pixel is opaque
        } else if (format->BytesPerPixel == 4 && !(SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)) {
            facts->opaque = SurfaceOpaque(surface);
            if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        }
        // The pixels as the renderer reads them (RGBA bytes); a colour key would make some of them clear. A
        // surface already in RGBA (what the PNG loader gives for images with alpha) is copied as it is.
        const bool asItIs = format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(surface);
        if (surface->w * surface->h <= MaxKeptPixels)
            if (SDL_Surface* rgba = asItIs ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)) {
                facts->rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
                for (int y = 0; y < rgba->h; ++y)
                    std::memcpy(facts->rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                                static_cast<std::size_t>(rgba->w) * 4);
                if (rgba != surface) SDL_FreeSurface(rgba);
            }
    }
    Attach(texture, facts);
}

void TextureFacts::Record(SDL_Texture* texture, const std::uint8_t* rgba, int width, int height) {
    if (!texture) return;
    auto* facts = new Facts;
    facts->width = width;
    facts->height = height;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    facts->opaque = rgba && AllOpaque(rgba, pixels);
    if (rgba && width * height <= MaxKeptPixels) facts->rgba.assign(rgba, rgba + pixels * 4);
    Attach(texture, facts);
}

void TextureFacts::Forget(SDL_Texture* texture) {
    if (!texture) return;
    delete Of(texture);
    SDL_SetTextureUserData(texture, nullptr);
}

void TextureFacts::Destroy(SDL_Texture* texture) {
    if (!texture) return;
    Forget(texture);
    SDL_DestroyTexture(texture);
}

bool TextureFacts::IsOpaque(SDL_Texture* texture) {
    const Facts* facts = Of(texture);
    return facts && facts->opaque;
}

const std::uint8_t* TextureFacts::Pixels(SDL_Texture* texture, int* width) {
    const Facts* facts = Of(texture);
    if (!facts || facts->rgba.empty()) return nullptr;
    if (width) *width = facts->width;
    return facts->rgba.data();
}

std::uint64_t TextureFacts::Id(SDL_Texture* texture) {
    const Facts* facts = Of(texture);
    return facts ? facts->id : 0;
}

std::optional<SDL_Color> TextureFacts::UniformColour(SDL_Texture* texture, const SDL_Rect& s) {
    Facts* facts = Of(texture);
    if (!facts || facts->rgba.empty()) return std::nullopt;
    if (s.w <= 0 || s.h <= 0 || s.x < 0 || s.y < 0 || s.x + s.w > facts->width || s.y + s.h > facts->height)
        return std::nullopt;
    const std::array<int, 4> key{s.x, s.y, s.w, s.h};
    if (auto it = facts->uniform.find(key); it != facts->uniform.end()) return it->second;
    const std::uint8_t* first = facts->rgba.data() + (static_cast<std::size_t>(s.y) * static_cast<std::size_t>(facts->width) +
                                                      static_cast<std::size_t>(s.x)) * 4;
    std::optional<SDL_Color> colour = SDL_Color{first[0], first[1], first[2], first[3]};
    for (int y = 0; y < s.h && colour; ++y) {
        const std::uint8_t* row = first + static_cast<std::size_t>(y) * static_cast<std::size_t>(facts->width) * 4;
        for (int x = 0; x < s.w; ++x)
            if (std::memcmp(row + static_cast<std::size_t>(x) * 4, first, 4) != 0) {
                colour.reset();
                break;
            }
    }
    if (facts->uniform.size() >= MaxAnswers) facts->uniform.clear();
    facts->uniform.emplace(key, colour);
    return colour;
}

}  // namespace plat::sdl
