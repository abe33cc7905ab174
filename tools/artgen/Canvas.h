#pragma once
// A premultiplied ARGB32 picture that the content generators draw on with Cairo. Sources come from Debian's
// art packages in three formats (PNG, JPEG, SVG); results leave as PNG (sprites, UI art) or JPEG (photos).
// Every failure throws std::runtime_error naming the file, so a broken source fails the build.
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace artgen {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);  // transparent

    // A raster source (PNG or JPEG) at its own size.
    static Canvas LoadRaster(const std::filesystem::path& file);
    // An SVG drawn so that its longest side is `longestSide` pixels.
    static Canvas RenderSvg(const std::filesystem::path& file, int longestSide);
    // Either, by extension; rasters come at their own size.
    static Canvas Load(const std::filesystem::path& file, int svgLongestSide);

    int width() const;
    int height() const;
    bool empty() const { return !surface_; }
    cairo_surface_t* surface() const { return surface_.get(); }

    // The smallest rectangle holding every pixel whose alpha exceeds the threshold (0..255); empty when none.
    PixelRect OpaqueBounds(int alphaThreshold = 8) const;
    // A copy of a part.
    Canvas Crop(const PixelRect& rect) const;
    // A copy scaled to fit inside maxWidth x maxHeight, keeping the aspect ratio, with a good filter.
    Canvas ScaledToFit(int maxWidth, int maxHeight) const;
    // A copy with `padding` transparent pixels on every side.
    Canvas Padded(int padding) const;
    // Box-blurs the alpha channel in place (three passes approximate a Gaussian); colour channels follow.
    void BlurAlpha(int radius);

    void WritePng(const std::filesystem::path& file) const;
    // Opaque pictures only: alpha is dropped.
    void WriteJpeg(const std::filesystem::path& file, int quality) const;

private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
};

// A drawing context on a canvas, destroyed with the scope.
class Painter {
public:
    explicit Painter(const Canvas& canvas);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    cairo_t* operator*() const { return cr_; }

private:
    cairo_t* cr_;
};

}  // namespace artgen
