#include "platform/services/gallery/PngImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstring>

namespace plat::services {
namespace {

constexpr std::uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void FlushNothing(png_structp) {}

// Frees the surface on every path out.
struct Surface {
    SDL_Surface* s = nullptr;
    ~Surface() {
        if (s) SDL_FreeSurface(s);
    }
};

// The RGB (or, with alpha, RGBA) rows of the surface as a PNG; none when libpng fails.
std::optional<std::vector<std::uint8_t>> Encode(const SDL_Surface& pixels, bool alpha) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return std::nullopt;
    }
    png_set_write_fn(png, &out, AppendBytes, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.w), static_cast<png_uint_32>(pixels.h), 8,
                 alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, PngImage::CompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    for (int y = 0; y < pixels.h; ++y)
        png_write_row(png, static_cast<png_bytep>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

bool PngImage::IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() > sizeof PngSignature && std::memcmp(bytes.data(), PngSignature, sizeof PngSignature) == 0;
}

std::optional<std::vector<std::uint8_t>> PngImage::From(std::span<const std::uint8_t> image) {
    if (IsPng(image)) return std::vector<std::uint8_t>(image.begin(), image.end());
    if (image.empty()) return std::nullopt;
    SDL_RWops* in = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
    Surface decoded{in ? IMG_Load_RW(in, 1) : nullptr};
    if (!decoded.s) return std::nullopt;
    const bool alpha = decoded.s->format->Amask != 0;
    Surface rows{SDL_ConvertSurfaceFormat(decoded.s, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0)};
    if (!rows.s) return std::nullopt;
    return Encode(*rows.s, alpha);
}

}  // namespace plat::services
