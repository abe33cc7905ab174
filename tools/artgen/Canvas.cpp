/*
 * Reads pictures from disk into Cairo image surfaces, reshapes them and writes them back out.
 * Cairo reads the files ending in .png, SDL_image reads other rasters and librsvg draws SVGs;
 * whichever reader is used, the result is premultiplied ARGB32, so the later steps need only one
 * pixel format. Crop, ScaledToFit and Padded leave their source alone and draw into a new canvas
 * through a Painter, while BlurAlpha rewrites the pixels in place. Code that touches the pixel
 * memory directly flushes the surface first and marks it dirty after writing, because Cairo may
 * otherwise hold pending drawing or stale copies.
 */
#include "tools/artgen/Canvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace artgen {
namespace {

std::runtime_error Failure(const std::filesystem::path& file, const std::string& what) {
    return std::runtime_error(file.string() + ": " + what);
}

// The function-local static runs the lambda on the first call only, so both the JPEG loading and
// saving paths can call this freely.
void InitImageLibrary() {
    static const bool ready = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)ready;
}

// PNGs are read by Cairo, whose reader keeps libpng's warnings to itself: many stamp files carry a colour
// profile that libpng calls known-incorrect, or an sRGB chunk out of place, both harmless, and printed they
// would bury any real warning of the build. The picture is copied onto an ARGB32 canvas, whatever format
// the reader chose for it.
Canvas LoadPng(const std::filesystem::path& file) {
    // Cairo returns an error surface rather than null when reading fails, so the status is what
    // tells success, and even the failed surface has to be destroyed.
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    const cairo_status_t status = cairo_surface_status(png);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        throw Failure(file, std::string("cannot read the image: ") + cairo_status_to_string(status));
    }
    Canvas canvas(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
    {
        Painter cr(canvas);
        // SOURCE replaces the target pixels, alpha included, instead of blending over them, which
        // makes this a plain copy.
        cairo_set_operator(*cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(*cr, png, 0, 0);
        cairo_paint(*cr);
    }
    cairo_surface_destroy(png);
    return canvas;
}

}  // namespace

// Sizes below one are raised to one, so a crop of an empty rectangle gives a single transparent
// pixel and not an error. If the status check throws, the already constructed surface_ member
// still releases the surface.
Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height))) {
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " canvas");
}

// A default-constructed or moved-from canvas has no surface and reports 0 for both sides.
int Canvas::width() const { return surface_ ? cairo_image_surface_get_width(surface_.get()) : 0; }
int Canvas::height() const { return surface_ ? cairo_image_surface_get_height(surface_.get()) : 0; }

// The extension is compared exactly, so only lower-case ".png" takes the Cairo path; everything
// else goes through SDL_image, which recognises the format itself.
Canvas Canvas::LoadRaster(const std::filesystem::path& file) {
    if (file.extension() == ".png") return LoadPng(file);
    InitImageLibrary();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) throw Failure(file, std::string("cannot read the image: ") + IMG_GetError());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) throw Failure(file, std::string("cannot convert the image: ") + SDL_GetError());
    Canvas canvas(argb->w, argb->h);
    cairo_surface_flush(canvas.surface());
    auto* out = cairo_image_surface_get_data(canvas.surface());
    const int outStride = cairo_image_surface_get_stride(canvas.surface());
    // SDL's ARGB8888 is the same packed 32-bit layout as Cairo's; Cairo wants the colour premultiplied.
    for (int y = 0; y < argb->h; ++y) {
        // Pitch and stride count bytes and may include padding at the end of a row, so each row is
        // located by bytes before the pointer is cast to whole pixels.
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        auto* dst = reinterpret_cast<std::uint32_t*>(out + y * outStride);
        for (int x = 0; x < argb->w; ++x) {
            const std::uint32_t p = src[x];
            const std::uint32_t a = p >> 24;
            // Adding 127 before dividing rounds to nearest: a channel of 200 at alpha 128 gives
            // (25600 + 127) / 255 = 100. Alpha 255 leaves the channel unchanged and alpha 0 makes
            // it 0, so no channel ends up above its alpha, as premultiplied pixels require.
            auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            dst[x] = (a << 24) | (pre((p >> 16) & 0xff) << 16) | (pre((p >> 8) & 0xff) << 8) | pre(p & 0xff);
        }
    }
    SDL_FreeSurface(argb);
    cairo_surface_mark_dirty(canvas.surface());
    return canvas;
}

Canvas Canvas::RenderSvg(const std::filesystem::path& file, int longestSide) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) {
        // The message is copied before the GError is freed, since the text belongs to the error.
        const std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw Failure(file, "cannot read the SVG: " + message);
    }
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
        // No absolute size: take the view box's proportions.
        gboolean hasWidth, hasHeight, hasViewBox;
        RsvgLength lw, lh;
        RsvgRectangle box;
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lw, &hasHeight, &lh, &hasViewBox, &box);
        // Only the proportions matter here, because the scale below brings the longest side to the
        // requested size; without a view box the drawing is treated as square.
        w = hasViewBox ? box.width : 100;
        h = hasViewBox ? box.height : 100;
    }
    // An SVG of 200x100 with longestSide 100 gets scale 0.5 and a canvas of 100x50. Rounding up
    // keeps a fractional last row or column from being cut off.
    const double scale = longestSide / std::max(w, h);
    Canvas canvas(static_cast<int>(std::ceil(w * scale)), static_cast<int>(std::ceil(h * scale)));
    {
        Painter cr(canvas);
        const RsvgRectangle viewport{0, 0, w * scale, h * scale};
        if (!rsvg_handle_render_document(handle, *cr, &viewport, &error)) {
            const std::string message = error ? error->message : "unknown error";
            if (error) g_error_free(error);
            g_object_unref(handle);
            throw Failure(file, "cannot draw the SVG: " + message);
        }
    }
    g_object_unref(handle);
    return canvas;
}

Canvas Canvas::Load(const std::filesystem::path& file, int svgLongestSide) {
    if (file.extension() == ".svg") return RenderSvg(file, svgLongestSide);
    return LoadRaster(file);
}

// Grows a box around the pixels above the threshold; an alpha equal to the threshold does not
// count. The box starts inverted, so x1 still being -1 at the end means that no pixel qualified.
PixelRect Canvas::OpaqueBounds(int alphaThreshold) const {
    cairo_surface_flush(surface_.get());
    const auto* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    int x0 = width(), y0 = height(), x1 = -1, y1 = -1;
    for (int y = 0; y < height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width(); ++x) {
            if (static_cast<int>(row[x] >> 24) > alphaThreshold) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) return {};
    // Both ends are inclusive, hence the +1: columns 3 to 7 make a width of 5.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Canvas Canvas::Crop(const PixelRect& rect) const {
    Canvas out(rect.width, rect.height);
    Painter cr(out);
    // The negative offset puts the source pixel (rect.x, rect.y) at the origin of the copy. Parts
    // of the rectangle outside the source come out transparent.
    cairo_set_source_surface(*cr, surface_.get(), -rect.x, -rect.y);
    cairo_set_operator(*cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(*cr);
    return out;
}

Canvas Canvas::ScaledToFit(int maxWidth, int maxHeight) const {
    // The smaller ratio wins so that both sides fit: 400x200 into 100x100 gives min(0.25, 0.5) and
    // a 100x50 result. Nothing caps the ratio at 1, so a small picture is enlarged.
    const double scale = std::min(static_cast<double>(maxWidth) / width(), static_cast<double>(maxHeight) / height());
    const int w = std::max(1, static_cast<int>(std::lround(width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(height() * scale)));
    Canvas out(w, h);
    Painter cr(out);
    // The scale is recomputed from the rounded size, so that the picture fills its whole pixels
    // exactly and leaves no partly covered edge.
    cairo_scale(*cr, static_cast<double>(w) / width(), static_cast<double>(h) / height());
    cairo_set_source_surface(*cr, surface_.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(*cr), CAIRO_FILTER_BEST);
    // Without PAD the filter would mix in transparent black from beyond the border and fade the
    // edges.
    cairo_pattern_set_extend(cairo_get_source(*cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(*cr, 0, 0, width(), height());
    cairo_fill(*cr);
    return out;
}

Canvas Canvas::Padded(int padding) const {
    Canvas out(width() + 2 * padding, height() + 2 * padding);
    Painter cr(out);
    cairo_set_source_surface(*cr, surface_.get(), padding, padding);
    cairo_paint(*cr);
    return out;
}

// Blurs the rows, then the columns of that result, which together act as a two-dimensional box. A
// radius of zero or less changes nothing.
void Canvas::BlurAlpha(int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(surface_.get());
    auto* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    const int w = width(), h = height();
    // One pair of buffers serves rows and columns alike, so it is sized for the longer side.
    std::vector<std::uint32_t> line(static_cast<std::size_t>(std::max(w, h)));
    std::vector<std::uint32_t> sums(line.size());
    auto blurLine = [&](auto get, auto set, int n) {
        // Running box sum over four premultiplied channels at once, edge pixels held.
        for (int pass = 0; pass < 3; ++pass) {
            for (int i = 0; i < n; ++i) line[i] = get(i);
            for (int c = 0; c < 4; ++c) {
                const int shift = c * 8;
                long sum = 0;
                auto at = [&](int i) { return static_cast<long>((line[std::clamp(i, 0, n - 1)] >> shift) & 0xff); };
                // The first window is centred on pixel 0 and holds 2 * radius + 1 samples;
                // clamping repeats the end pixels, so a radius longer than the line still works.
                // Afterwards each step adds one sample and drops one, and the cost does not grow
                // with the radius. With radius 1, one pass turns 0, 0, 9, 0, 0 into 0, 3, 3, 3, 0.
                for (int i = -radius; i <= radius; ++i) sum += at(i);
                for (int i = 0; i < n; ++i) {
                    const std::uint32_t v = static_cast<std::uint32_t>(sum / (2 * radius + 1));
                    // Channel 0 assigns and so clears what the previous pass left; the other three
                    // are merged in.
                    sums[i] = c == 0 ? v : (sums[i] | (v << shift));
                    sum += at(i + radius + 1) - at(i - radius);
                }
            }
            for (int i = 0; i < n; ++i) set(i, sums[i]);
        }
    };
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        blurLine([&](int i) { return row[i]; }, [&](int i, std::uint32_t v) { row[i] = v; }, w);
    }
    for (int x = 0; x < w; ++x) {
        auto px = [&](int i) -> std::uint32_t& { return reinterpret_cast<std::uint32_t*>(data + i * stride)[x]; };
        blurLine([&](int i) { return px(i); }, [&](int i, std::uint32_t v) { px(i) = v; }, h);
    }
    cairo_surface_mark_dirty(surface_.get());
}

void Canvas::WritePng(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw Failure(file, "cannot write the PNG");
}

void Canvas::WriteJpeg(const std::filesystem::path& file, int quality) const {
    InitImageLibrary();
    std::filesystem::create_directories(file.parent_path());
    cairo_surface_flush(surface_.get());
    // The SDL surface borrows Cairo's pixels without copying, and freeing it leaves them alone.
    // RGB888 has the same 32-bit layout with the top byte ignored, so a translucent pixel would be
    // saved with its premultiplied, darker colour.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(surface_.get()), width(), height(), 32,
        cairo_image_surface_get_stride(surface_.get()), SDL_PIXELFORMAT_RGB888);
    if (!rgb) throw Failure(file, std::string("cannot wrap the picture: ") + SDL_GetError());
    const int status = IMG_SaveJPG(rgb, file.c_str(), quality);
    SDL_FreeSurface(rgb);
    if (status != 0) throw Failure(file, std::string("cannot write the JPEG: ") + IMG_GetError());
}

// The Cairo context takes its own reference to the surface, so a canvas can be returned while its
// painter is still in scope.
Painter::Painter(const Canvas& canvas) : cr_(cairo_create(canvas.surface())) {}
Painter::~Painter() { cairo_destroy(cr_); }

}  // namespace artgen
