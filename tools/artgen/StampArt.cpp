#include "tools/artgen/StampArt.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace artgen {

Canvas StampArt::Trimmed(const std::filesystem::path& source, int longestSide) {
    // SVGs are drawn a little larger than needed so that trimming an empty margin loses no sharpness.
    Canvas raw = Canvas::Load(source, longestSide * 2);
    const PixelRect bounds = raw.OpaqueBounds();
    if (bounds.width == 0) throw std::runtime_error(source.string() + ": the stamp shows nothing");
    Canvas cropped = raw.Crop(bounds);
    int side = longestSide;
    if (source.extension() != ".svg")
        side = std::min(side, static_cast<int>(MaxRasterUpscale * std::max(bounds.width, bounds.height)));
    return cropped.ScaledToFit(side, side);
}

std::filesystem::path StampArt::PreferredFile(const std::filesystem::path& source) {
    if (source.extension() != ".png") return source;
    std::filesystem::path svg = source;
    svg.replace_extension(".svg");
    return std::filesystem::is_regular_file(svg) ? svg : source;
}

Canvas StampArt::WithShadow(const Canvas& trimmed) {
    const int pad = ShadowPadding;
    Canvas shadow(trimmed.width() + 2 * pad, trimmed.height() + 2 * pad);
    {
        Painter cr(shadow);
        // The object's silhouette in a dark warm grey, a little below and to the right.
        cairo_set_source_rgba(*cr, 0.08, 0.06, 0.04, 0.42);
        cairo_mask_surface(*cr, trimmed.surface(), pad + 2, pad + 4);
    }
    shadow.BlurAlpha(2);
    Canvas out(shadow.width(), shadow.height());
    Painter cr(out);
    cairo_set_source_surface(*cr, shadow.surface(), 0, 0);
    cairo_paint(*cr);
    cairo_set_source_surface(*cr, trimmed.surface(), pad, pad);
    cairo_paint(*cr);
    return out;
}

std::string StampArt::ContentDigest(const std::filesystem::path& source) {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw std::runtime_error(source.string() + ": cannot read");
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // FNV-1a over the bytes, with the length: enough to tell apart the few hundred stamps of one theme.
    std::uint64_t hash = 1469598103934665603ull;
    for (char c : bytes) hash = (hash ^ static_cast<std::uint8_t>(c)) * 1099511628211ull;
    return std::to_string(bytes.size()) + ":" + std::to_string(hash);
}

}  // namespace artgen
