/*
 * Turns photos into a square JPEG and a slide-show video. Both outputs draw through the same
 * covering routine, which scales a photo until it fills the canvas and crops the rest. The still
 * adds a dark vignette on top, while the video redraws one canvas per frame, cross-fading
 * neighbouring photos, and passes its pixels to the encoder, which is finished after the last
 * frame.
 */
#include "tools/artgen/StoryArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/VideoEncoder.h"

namespace artgen {
namespace {

std::runtime_error Failure(const std::filesystem::path& file, const std::string& what) {
    return std::runtime_error(file.string() + ": " + what);
}

// Draws `source` to cover the canvas at `zoom` (1 = just covering), its centre moved by (panX, panY) in
// fractions of the spare width and height.
void Cover(cairo_t* cr, const Canvas& source, int width, int height, double zoom, double panX, double panY, double alpha) {
    const double scale = std::max(static_cast<double>(width) / source.width(), static_cast<double>(height) / source.height()) * zoom;
    // With zoom at least 1 neither spare is negative, so pans from -1 to 1 keep the canvas filled:
    // 0 centres the photo, 1 brings its right or bottom edge to the canvas edge.
    const double spareX = source.width() * scale - width, spareY = source.height() * scale - height;
    cairo_save(cr);
    cairo_translate(cr, -spareX * (0.5 + panX / 2), -spareY * (0.5 + panY / 2));
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace

void StoryArt::WritePicture(const std::filesystem::path& photo, const std::filesystem::path& out) {
    const Canvas source = Canvas::LoadRaster(photo);
    Canvas picture(PictureSide, PictureSide);
    {
        Painter cr(picture);
        Cover(*cr, source, PictureSide, PictureSide, 1, 0, 0, 1);
        // A soft vignette, so the picture sits well above the conversation's text box.
        cairo_pattern_t* v = cairo_pattern_create_radial(PictureSide / 2.0, PictureSide / 2.0, PictureSide * 0.35,
                                                         PictureSide / 2.0, PictureSide / 2.0, PictureSide * 0.75);
        // Clear out to 0.35 of the side, then darkening: about 0.13 black at the middle of an
        // edge, 0.31 in the corners.
        cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.35);
        cairo_set_source(*cr, v);
        cairo_paint(*cr);
        cairo_pattern_destroy(v);
    }
    picture.WriteJpeg(out, 88);
}

void StoryArt::WriteVideo(const std::vector<std::filesystem::path>& pictures, double seconds, const std::filesystem::path& out) {
    if (pictures.empty()) throw Failure(out, "a video needs pictures");
    std::vector<Canvas> sources;
    for (const auto& p : pictures) sources.push_back(Canvas::LoadRaster(p));

    VideoEncoder encoder(out, VideoWidth, VideoHeight, FramesPerSecond, 2'000'000);
    const int frames = static_cast<int>(seconds * FramesPerSecond);
    const double shot = seconds / static_cast<double>(sources.size());
    // Capping the fade at a third of a shot means no more than two pictures overlap.
    const double fade = std::min(0.6, shot / 3);
    Canvas canvas(VideoWidth, VideoHeight);
    for (int f = 0; f < frames; ++f) {
        const double t = static_cast<double>(f) / FramesPerSecond;
        {
            Painter cr(canvas);
            cairo_set_source_rgb(*cr, 0, 0, 0);
            cairo_paint(*cr);
            for (std::size_t i = 0; i < sources.size(); ++i) {
                const double start = static_cast<double>(i) * shot, local = t - start;
                // A picture enters one fade before its shot and stays until the next is opaque.
                // With three pictures in 9 seconds, the second appears at 2.4, is half opaque at
                // 2.7 and covers the first at 3.0; ascending order keeps the newcomer on top.
                if (local < -fade || local > shot) continue;
                const double alpha = i == 0 ? 1 : std::clamp((local + fade) / fade, 0.0, 1.0);
                const double progress = std::clamp(local / shot, 0.0, 1.0);
                // Each picture zooms in slowly while drifting, alternately left and right.
                const double direction = i % 2 == 0 ? 1 : -1;
                // Progress stays 0 during the fade-in, so movement starts with the shot. The 1.04
                // minimum leaves spare on both axes for the drift.
                Cover(*cr, sources[i], VideoWidth, VideoHeight, 1.04 + 0.12 * progress, direction * (progress - 0.5),
                      -0.2 * (progress - 0.5), alpha);
            }
        }
        // Cairo requires a flush before its pixels are read directly.
        cairo_surface_flush(canvas.surface());
        encoder.AddFrame(cairo_image_surface_get_data(canvas.surface()), cairo_image_surface_get_stride(canvas.surface()));
    }
    encoder.Finish();
}

}  // namespace artgen
