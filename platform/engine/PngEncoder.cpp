/*
 * Compresses the caller's pixel rows into a PNG held in memory. Encode gives libpng a pointer to
 * its local vector, and libpng passes each piece of output to AppendBytes, so the vector holds the
 * whole file once png_write_end returns. A libpng error jumps back to the setjmp and comes out as
 * nullopt.
 */
#include "platform/engine/PngEncoder.h"

#include <png.h>

#include <csetjmp>

namespace plat::engine {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void FlushNothing(png_structp) {}

}  // namespace

std::optional<std::vector<std::uint8_t>> PngEncoder::Encode(const Rows& rows) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 at first and nonzero when libpng reports an error later, so this one branch
    // cleans up after a failed allocation and after a refusal further down; libpng calls that may
    // fail must come after it.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return std::nullopt;
    }
    png_set_write_fn(png, &out, AppendBytes, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width), static_cast<png_uint_32>(rows.height), 8,
                 rows.alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, CompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    if (rows.bgr) png_set_bgr(png);
    // libpng copies each row before it transforms or filters it, so the caller's pixels are only read.
    for (int y = 0; y < rows.height; ++y)
        png_write_row(png, const_cast<png_bytep>(rows.pixels + static_cast<std::ptrdiff_t>(y) * rows.pitch));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace plat::engine
