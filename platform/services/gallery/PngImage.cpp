/*
 * Tells a PNG by its signature and copies it through as it is; other bytes are decoded by
 * SDL_image, brought to plain RGB or RGBA rows and encoded.
 */
#include "platform/services/gallery/PngImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "platform/engine/PngEncoder.h"

namespace plat::services {
namespace {

constexpr std::uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// Frees the surface on every path out.
struct Surface {
    SDL_Surface* s = nullptr;
    ~Surface() {
        if (s) SDL_FreeSurface(s);
    }
};

}  // namespace

bool PngImage::IsPng(std::span<const std::uint8_t> bytes) {
    // Strictly longer, so the eight signature bytes alone do not count; the length test comes
    // first to keep memcmp inside a short input. Nothing past the signature is looked at.
    return bytes.size() > sizeof PngSignature && std::memcmp(bytes.data(), PngSignature, sizeof PngSignature) == 0;
}

std::optional<std::vector<std::uint8_t>> PngImage::From(std::span<const std::uint8_t> image) {
    if (IsPng(image)) return std::vector<std::uint8_t>(image.begin(), image.end());
    if (image.empty()) return std::nullopt;
    SDL_RWops* in = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
    // The 1 hands the stream to SDL_image, which closes it whether or not decoding works.
    Surface decoded{in ? IMG_Load_RW(in, 1) : nullptr};
    if (!decoded.s) return std::nullopt;
    const bool alpha = decoded.s->format->Amask != 0;
    Surface rows{SDL_ConvertSurfaceFormat(decoded.s, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0)};
    if (!rows.s) return std::nullopt;
    return plat::engine::PngEncoder::Encode(
        {rows.s->w, rows.s->h, rows.s->pitch, static_cast<const std::uint8_t*>(rows.s->pixels), alpha});
}

}  // namespace plat::services
