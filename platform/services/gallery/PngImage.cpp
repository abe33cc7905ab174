#include "platform/services/gallery/PngImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace plat::services {
namespace {

constexpr std::uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// Room for the PNG of a surface in the worst case: stored (uncompressed) deflate blocks of every row and its
// filter byte, with the blocks' own headers and the file's chunks around them.
std::size_t WorstCasePngSize(const SDL_Surface& surface) {
    const std::size_t raw = static_cast<std::size_t>(surface.h) * (static_cast<std::size_t>(surface.w) * 4 + 1);
    return raw + raw / 16000 * 5 + 64 * 1024;
}

}  // namespace

bool PngImage::IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() > sizeof PngSignature && std::memcmp(bytes.data(), PngSignature, sizeof PngSignature) == 0;
}

std::optional<std::vector<std::uint8_t>> PngImage::From(std::span<const std::uint8_t> image) {
    if (IsPng(image)) return std::vector<std::uint8_t>(image.begin(), image.end());
    if (image.empty()) return std::nullopt;
    SDL_RWops* in = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
    SDL_Surface* surface = in ? IMG_Load_RW(in, 1) : nullptr;
    if (!surface) return std::nullopt;
    std::vector<std::uint8_t> png(WorstCasePngSize(*surface));
    SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool saved = out && IMG_SavePNG_RW(surface, out, 0) == 0;
    const Sint64 size = out ? SDL_RWtell(out) : -1;
    if (out) SDL_RWclose(out);
    SDL_FreeSurface(surface);
    if (!saved || size <= 0) return std::nullopt;
    png.resize(static_cast<std::size_t>(size));
    return png;
}

}  // namespace plat::services
