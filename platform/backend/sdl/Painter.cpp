#include "platform/backend/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/backend/sdl/SoftwareBlend.h"
#include "platform/backend/sdl/TextureFacts.h"

namespace plat::sdl {
namespace {

std::uint8_t ColorByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(const engine::Color& c) {
    return SDL_Color{ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

// A colour channel multiplied by a modulation byte, rounded down as the renderer's blitters round it.
std::uint8_t Modulate(std::uint8_t value, std::uint8_t by) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(value) * by / 255u);
}

bool Software(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer), software_(Software(renderer)), canvas_(OffscreenCanvas::SurfaceOf(renderer)), scaled_(renderer) {}

SDL_Surface* Painter::Direct() {
    Settle();
    if (!canvas_ || !SoftwareBlend::Writes(canvas_) || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
    SDL_RenderFlush(renderer_);
    return canvas_;
}

void Painter::EndFrame() {
    Settle();
    scaled_.EndFrame();
}

bool Painter::BeginLayer(const std::string& key) {
    Settle();
    layerDrawing_.clear();
    SDL_Surface* canvas = Direct();
    // The layer must cover the canvas exactly (no bars around the design canvas) and draw unclipped.
    if (!canvas || clipDepth_ > 0 || offset_.x != 0 || offset_.y != 0 ||
        static_cast<int>(static_cast<float>(Letterbox::DesignWidth) * scale_) != canvas->w ||
        static_cast<int>(static_cast<float>(Letterbox::DesignHeight) * scale_) != canvas->h) {
        layerDrawn_.clear();
        return false;
    }
    std::string withMapping = key;
    withMapping.append(reinterpret_cast<const char*>(&scale_), sizeof scale_);
    if (withMapping == layerKept_ && layerPixels_.size() == static_cast<std::size_t>(canvas->w) * static_cast<std::size_t>(canvas->h)) {
        SoftwareBlend::Copy(canvas, SDL_Rect{0, 0, canvas->w, canvas->h}, layerPixels_.data(), canvas->w);
        layerDrawn_ = std::move(withMapping);
        return true;
    }
    layerDrawing_ = std::move(withMapping);
    return false;
}

void Painter::EndLayer() {
    SDL_Surface* canvas = Direct();
    if (layerDrawing_.empty() || !canvas) return;
    // Kept on its second frame running, so a layer that changes every frame costs no copies.
    if (layerDrawing_ == layerDrawn_ && layerDrawing_ != layerKept_) {
        layerPixels_.resize(static_cast<std::size_t>(canvas->w) * static_cast<std::size_t>(canvas->h));
        for (int y = 0; y < canvas->h; ++y)
            std::memcpy(layerPixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas->w),
                        static_cast<const std::uint8_t*>(canvas->pixels) + static_cast<std::ptrdiff_t>(y) * canvas->pitch,
                        static_cast<std::size_t>(canvas->w) * 4);
        layerKept_ = layerDrawing_;
    }
    layerDrawn_ = std::move(layerDrawing_);
    layerDrawing_.clear();
}

void Painter::SetMapping(engine::Vector2 offset, float scale) {
    Settle();
    offset_ = offset;
    scale_ = scale > 0 ? scale : 1;
}

void Painter::SetMapping(const Letterbox& box) {
    SDL_FRect v = box.Viewport();
    SetMapping(engine::Vector2{v.x, v.y}, box.Scale());
}

engine::Rect Painter::ToOutput(engine::Rect d) const {
    return engine::Rect{offset_.x + d.x * scale_, offset_.y + d.y * scale_, d.width * scale_, d.height * scale_};
}

void Painter::Clear(engine::Color colour) {
    Settle();
    const SDL_FRect r{offset_.x, offset_.y, static_cast<float>(Letterbox::DesignWidth) * scale_,
                      static_cast<float>(Letterbox::DesignHeight) * scale_};
    clear_ = PendingClear{ToSdl(colour), r};
    // Unclipped, it waits for the next draw: one that covers it opaquely makes it needless.
    if (clipDepth_ > 0 || !software_) Settle();
}

void Painter::Settle() {
    if (!clear_) return;
    const PendingClear clear = *clear_;
    clear_.reset();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.colour.r, clear.colour.g, clear.colour.b, clear.colour.a);
    SDL_RenderFillRectF(renderer_, &clear.rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::FillOutputRect(engine::Rect r, engine::Color colour) { FillOutputRect(r, ToSdl(colour)); }

void Painter::FillOutputRect(engine::Rect r, SDL_Color c) {
    if (c.a == 0 || r.width <= 0 || r.height <= 0) return;
    if (clear_ && c.a == 255 && clipDepth_ == 0) {
        // An opaque fill over all the clear would have filled replaces every one of its pixels.
        const auto covers = [](float a, float length, float b, float over) {
            return static_cast<int>(a) <= static_cast<int>(b) &&
                   static_cast<int>(a) + static_cast<int>(length) >= static_cast<int>(b) + static_cast<int>(over);
        };
        if (covers(r.x, r.width, clear_->rect.x, clear_->rect.w) && covers(r.y, r.height, clear_->rect.y, clear_->rect.h))
            clear_.reset();
    }
    Settle();
    if (c.a < 255)
        if (SDL_Surface* canvas = Direct()) {
            // Placed as the renderer places a fill: its rectangle truncated (but at least a pixel wide and
            // high), then cut to the clip and canvas.
            SDL_Rect pixels{static_cast<int>(r.x), static_cast<int>(r.y), std::max(1, static_cast<int>(r.width)),
                            std::max(1, static_cast<int>(r.height))};
            const SDL_Rect bounds = clipDepth_ > 0 ? clips_[clipDepth_ - 1] : SDL_Rect{0, 0, canvas->w, canvas->h};
            const SDL_Rect whole{0, 0, canvas->w, canvas->h};
            SDL_Rect inside{};
            if (SDL_IntersectRect(&pixels, &bounds, &inside) && SDL_IntersectRect(&inside, &whole, &pixels))
                SoftwareBlend::Fill(canvas, pixels, c);
            return;
        }
    // Blending at full alpha gives the colour itself, so a fill at full alpha replaces the pixels outright.
    // Shapes drawn as geometry blend by the renderer's draw mode, so blending is what it is left at.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect f{r.x, r.y, r.width, r.height};
    SDL_RenderFillRectF(renderer_, &f);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::FillRect(engine::Rect rect, engine::Color colour) { FillOutputRect(ToOutput(rect), colour); }

void Painter::OutlineRect(engine::Rect rect, float thickness, engine::Color colour) {
    // Four bands inside the rectangle, so that a translucent outline never blends twice at the corners.
    float t = std::min({thickness, rect.width / 2, rect.height / 2});
    if (t <= 0) return;
    FillRect({rect.x, rect.y, rect.width, t}, colour);
    FillRect({rect.x, rect.y + rect.height - t, rect.width, t}, colour);
    FillRect({rect.x, rect.y + t, t, rect.height - 2 * t}, colour);
    FillRect({rect.x + rect.width - t, rect.y + t, t, rect.height - 2 * t}, colour);
}

int Painter::Segments(engine::Rect bounds) {
    float r = std::max(bounds.width, bounds.height) / 2;
    return std::clamp(static_cast<int>(r * 0.75f), 16, 256);
}

void Painter::FillEllipse(engine::Rect design, engine::Color colour) {
    Settle();
    engine::Rect bounds = ToOutput(design);
    SDL_Color c = ToSdl(colour);
    if (c.a == 0 || bounds.width <= 0 || bounds.height <= 0) return;
    int n = Segments(bounds);
    float cx = bounds.x + bounds.width / 2, cy = bounds.y + bounds.height / 2, rx = bounds.width / 2,
          ry = bounds.height / 2;
    std::vector<SDL_Vertex> v(static_cast<std::size_t>(n) + 1);
    std::vector<int> idx;
    idx.reserve(static_cast<std::size_t>(n) * 3);
    v[0] = SDL_Vertex{{cx, cy}, c, {0, 0}};
    for (int i = 0; i < n; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        v[static_cast<std::size_t>(i) + 1] = SDL_Vertex{{cx + rx * std::cos(a), cy + ry * std::sin(a)}, c, {0, 0}};
        idx.insert(idx.end(), {0, i + 1, (i + 1) % n + 1});
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void Painter::OutlineEllipse(engine::Rect design, float thickness, engine::Color colour) {
    Settle();
    engine::Rect bounds = ToOutput(design);
    thickness *= scale_;
    SDL_Color c = ToSdl(colour);
    if (c.a == 0 || bounds.width <= 0 || bounds.height <= 0 || thickness <= 0) return;
    int n = Segments(bounds);
    float cx = bounds.x + bounds.width / 2, cy = bounds.y + bounds.height / 2;
    float ox = bounds.width / 2, oy = bounds.height / 2;
    float ix = std::max(0.0f, ox - thickness), iy = std::max(0.0f, oy - thickness);
    std::vector<SDL_Vertex> v(static_cast<std::size_t>(n) * 2);
    std::vector<int> idx;
    idx.reserve(static_cast<std::size_t>(n) * 6);
    for (int i = 0; i < n; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        float ca = std::cos(a), sa = std::sin(a);
        v[static_cast<std::size_t>(2 * i)] = SDL_Vertex{{cx + ox * ca, cy + oy * sa}, c, {0, 0}};
        v[static_cast<std::size_t>(2 * i + 1)] = SDL_Vertex{{cx + ix * ca, cy + iy * sa}, c, {0, 0}};
        int o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
        idx.insert(idx.end(), {o0, i0, o1, o1, i0, i1});
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

namespace {

// Whether a draw of the source into the output rectangle copies pixel for pixel (no scaling).
bool Unscaled(SDL_Texture* texture, const SDL_Rect* source, engine::Rect output) {
    int w = 0, h = 0;
    if (source) {
        w = source->w;
        h = source->h;
    } else if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) {
        return false;
    }
    return std::lround(output.width) == w && std::lround(output.height) == h;
}

}  // namespace

void Painter::Tint(SDL_Texture* texture, engine::Color tint, bool unscaled) {
    SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // An opaque texture copied unscaled, untinted and at full alpha gives exactly what blending it gives, so
    // the renderer may copy its rows instead of blending each pixel. A scaled draw keeps blending: the
    // software renderer samples a scaled copy by another path, whose pixels differ.
    const bool copy = unscaled && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255 && TextureFacts::IsOpaque(texture);
    SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

bool Painter::Unclipped(const SDL_Rect& p) const {
    if (clipDepth_ == 0) return true;
    const SDL_Rect& c = clips_[clipDepth_ - 1];
    return p.x >= c.x && p.y >= c.y && p.x + p.w <= c.x + c.w && p.y + p.h <= c.y + c.h;
}

SDL_Rect Painter::Bounds() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect target{0, 0, w, h};
    if (clipDepth_ == 0) return target;
    SDL_Rect out{};
    return SDL_IntersectRect(&clips_[clipDepth_ - 1], &target, &out) ? out : SDL_Rect{0, 0, 0, 0};
}

bool Painter::InsideTarget(const SDL_Rect& p) const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    return p.x >= 0 && p.y >= 0 && p.x + p.w <= w && p.y + p.h <= h;
}

bool Painter::DrawCheaply(SDL_Texture* texture, const SDL_Rect* source, engine::Rect o, engine::Color tint) {
    if (!software_) return false;
    Uint32 format = 0;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, &tw, &th) != 0) return false;
    const SDL_Rect src = source ? *source : SDL_Rect{0, 0, tw, th};
    // The renderer puts a draw on whole pixels by truncating its rectangle, and scales when that differs
    // from the source's size.
    const SDL_Rect pixels{static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(o.width), static_cast<int>(o.height)};
    if (pixels.w <= 0 || pixels.h <= 0 || src.w <= 0 || src.h <= 0) return false;
    // A draw that misses the clip and the target leaves every pixel as it was; the renderer would still scale
    // it (into a temporary surface, for one past the target's edge) before cutting it away.
    const SDL_Rect bounds = Bounds();
    if (!SDL_HasIntersection(&pixels, &bounds)) return true;
    const bool scaled = pixels.w != src.w || pixels.h != src.h;
    // A texture made under the linear quality hint (a window sets it for the whole process) is filtered when
    // scaled; the paths below give the nearest pixel's result only.
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (scaled && (SDL_GetTextureScaleMode(texture, &mode) != 0 || mode != SDL_ScaleModeNearest)) return false;
    const SDL_Color c = ToSdl(tint);
    if (const auto uniform = TextureFacts::UniformColour(texture, src)) {
        // Every sampled pixel is the same colour, modulated and blended by the same arithmetic as a fill's. An
        // opaque result replaces the pixels; a translucent one blends alike only on the scaling path, which a
        // draw reaching past the target leaves for an unscaled blend.
        const SDL_Color f{Modulate(uniform->r, c.r), Modulate(uniform->g, c.g), Modulate(uniform->b, c.b),
                          Modulate(uniform->a, c.a)};
        if (f.a == 0) return true;
        if (f.a == 255 || (scaled && InsideTarget(pixels))) {
            FillOutputRect(o, f);
            return true;
        }
    }
    // The scaling path samples the same pixels from a copy in the canvas's format as from the texture, but a
    // texture already in that format would be scaled for the copy by another sampler; and a clip cutting the
    // draw moves the samples.
    if (!scaled) {
        // A texture drawn unscaled: blended here from its kept pixels by the arithmetic of the blitter the
        // renderer would pick for it, cut to the clip and the canvas as its blit is cut. An opaque one
        // untinted is a plain copy already.
        const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
        if (format != SDL_PIXELFORMAT_ABGR8888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
        if (plain && TextureFacts::IsOpaque(texture)) return false;
        const SoftwareBlend::Unscaled how = !plain ? SoftwareBlend::Unscaled::Tinted
                                            : format == SDL_PIXELFORMAT_ABGR8888 ? SoftwareBlend::Unscaled::FromAbgr
                                                                                 : SoftwareBlend::Unscaled::FromArgb;
        int width = 0;
        const std::uint8_t* rgba = TextureFacts::Pixels(texture, &width);
        SDL_Surface* canvas = rgba ? Direct() : nullptr;
        if (!canvas) return false;
        const SDL_Rect bounds = clipDepth_ > 0 ? clips_[clipDepth_ - 1] : SDL_Rect{0, 0, canvas->w, canvas->h};
        const SDL_Rect whole{0, 0, canvas->w, canvas->h};
        SDL_Rect inside{}, shown{};
        if (SDL_IntersectRect(&pixels, &bounds, &inside) && SDL_IntersectRect(&inside, &whole, &shown)) {
            const std::uint8_t* first = rgba + (static_cast<std::ptrdiff_t>(src.y + shown.y - pixels.y) * width +
                                                (src.x + shown.x - pixels.x)) * 4;
            SoftwareBlend::UnscaledRgba(canvas, shown, first, width, how, c);
        }
        return true;
    }
    if (format == SDL_PIXELFORMAT_ARGB8888 || !Unclipped(pixels)) return false;
    if (c.a == 255 && TextureFacts::IsOpaque(texture)) {
        // On the offscreen canvas the copy's rows go straight in; elsewhere the renderer copies them.
        if (SDL_Surface* canvas = Direct()) {
            const SDL_Rect whole{0, 0, canvas->w, canvas->h};
            SDL_Rect shown{};
            const std::uint32_t* copy = scaled_.GetPixels(texture, src, pixels.w, pixels.h, c);
            if (!copy) return false;
            if (SDL_IntersectRect(&pixels, &whole, &shown))
                SoftwareBlend::Copy(canvas, shown,
                                    copy + static_cast<std::ptrdiff_t>(shown.y - pixels.y) * pixels.w + (shown.x - pixels.x),
                                    pixels.w);
            return true;
        }
        if (SDL_Texture* copy = scaled_.Get(texture, src, pixels.w, pixels.h, c)) {
            const SDL_FRect d{o.x, o.y, static_cast<float>(pixels.w), static_cast<float>(pixels.h)};
            SDL_RenderCopyF(renderer_, copy, nullptr, &d);
            return true;
        }
        return false;
    }
    // Translucent pixels are blended from the copy by the scaling path's arithmetic; a draw reaching past the
    // target would have been blended unscaled, by other rounding.
    if (!InsideTarget(pixels)) return false;
    if (SDL_Surface* canvas = Direct())
        if (const std::uint32_t* copy = scaled_.GetPixels(texture, src, pixels.w, pixels.h, c)) {
            SoftwareBlend::Pixels(canvas, pixels, copy, pixels.w);
            return true;
        }
    return false;
}

void Painter::Image(SDL_Texture* texture, const SDL_Rect* source, engine::Rect dest, engine::Color tint) {
    Settle();
    if (!texture || dest.width <= 0 || dest.height <= 0 || tint.a <= 0) return;
    engine::Rect o = ToOutput(dest);
    if (DrawCheaply(texture, source, o, tint)) return;
    Tint(texture, tint, Unscaled(texture, source, o));
    SDL_FRect d{o.x, o.y, o.width, o.height};
    SDL_RenderCopyF(renderer_, texture, source, &d);
}

void Painter::OutputImage(SDL_Texture* texture, engine::Rect o, engine::Color tint) {
    Settle();
    if (!texture || o.width <= 0 || o.height <= 0 || tint.a <= 0) return;
    if (DrawCheaply(texture, nullptr, o, tint)) return;
    Tint(texture, tint, Unscaled(texture, nullptr, o));
    SDL_FRect d{o.x, o.y, o.width, o.height};
    SDL_RenderCopyF(renderer_, texture, nullptr, &d);
}

void Painter::NineSlice(SDL_Texture* texture, SDL_Rect source, SliceInsets grid, engine::Rect design,
                        engine::Color tint) {
    Settle();
    if (!texture || design.width <= 0 || design.height <= 0 || tint.a <= 0) return;
    // Border sizes are design pixels; the whole grid is laid out in output pixels.
    engine::Rect dest = ToOutput(design);
    float bs = scale_;
    // When the target is smaller than the two borders together, the borders shrink in proportion rather than
    // overlap.
    auto fit = [](float a, float b, float room) {
        float sum = a + b;
        return sum > room && sum > 0 ? room / sum : 1.0f;
    };
    float kx = bs * fit(static_cast<float>(grid.left), static_cast<float>(grid.right), design.width);
    float ky = bs * fit(static_cast<float>(grid.top), static_cast<float>(grid.bottom), design.height);
    int sx[4] = {source.x, source.x + grid.left, source.x + source.w - grid.right, source.x + source.w};
    int sy[4] = {source.y, source.y + grid.top, source.y + source.h - grid.bottom, source.y + source.h};
    float dx[4] = {dest.x, dest.x + static_cast<float>(grid.left) * kx,
                   dest.x + dest.width - static_cast<float>(grid.right) * kx, dest.x + dest.width};
    float dy[4] = {dest.y, dest.y + static_cast<float>(grid.top) * ky,
                   dest.y + dest.height - static_cast<float>(grid.bottom) * ky, dest.y + dest.height};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SDL_FRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
            if (DrawCheaply(texture, &s, engine::Rect{d.x, d.y, d.w, d.h}, tint)) continue;
            Tint(texture, tint);
            SDL_RenderCopyF(renderer_, texture, &s, &d);
        }
    }
}

void Painter::PushClip(engine::Rect design) {
    Settle();
    engine::Rect rect = ToOutput(design);
    SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
               static_cast<int>(std::ceil(rect.x + rect.width)) - static_cast<int>(std::floor(rect.x)),
               static_cast<int>(std::ceil(rect.y + rect.height)) - static_cast<int>(std::floor(rect.y))};
    if (clipDepth_ > 0) {
        SDL_Rect out{};
        if (!SDL_IntersectRect(&clips_[clipDepth_ - 1], &r, &out)) out = SDL_Rect{r.x, r.y, 0, 0};
        r = out;
    }
    if (clipDepth_ == MaxClipDepth) {
        ++clipOverflow_;  // deeper nesting keeps the innermost clip that fitted
        return;
    }
    clips_[clipDepth_++] = r;
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::PopClip() {
    Settle();
    if (clipOverflow_ > 0) {
        --clipOverflow_;
        return;
    }
    if (clipDepth_ == 0) return;
    --clipDepth_;
    SDL_RenderSetClipRect(renderer_, clipDepth_ > 0 ? &clips_[clipDepth_ - 1] : nullptr);
}

}  // namespace plat::sdl

namespace plat::sdl {

void Painter::FillRect(engine::Rect local, const engine::Affine2D& m, engine::Color colour) {
    if (m.AxisAligned()) return FillRect(MapRect(local, m), colour);
    Settle();
    SDL_Color c = ToSdl(colour);
    if (c.a == 0) return;
    engine::Vector2 p[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.width, local.y}),
                            m.Apply({local.x + local.width, local.y + local.height}),
                            m.Apply({local.x, local.y + local.height})};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        engine::Vector2 o = ToOutput(p[i]);
        v[i] = SDL_Vertex{{o.x, o.y}, c, {0, 0}};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void Painter::OutlineRect(engine::Rect r, float thickness, const engine::Affine2D& m, engine::Color colour) {
    if (m.AxisAligned()) {
        // Thickness is in the object's pixels; an axis-aligned map scales it by the smaller axis.
        return OutlineRect(MapRect(r, m), thickness * std::min(m.a, m.d), colour);
    }
    float t = std::min({thickness, r.width / 2, r.height / 2});
    if (t <= 0) return;
    FillRect({r.x, r.y, r.width, t}, m, colour);
    FillRect({r.x, r.y + r.height - t, r.width, t}, m, colour);
    FillRect({r.x, r.y + t, t, r.height - 2 * t}, m, colour);
    FillRect({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, m, colour);
}

void Painter::EllipseGeometry(engine::Rect local, float thickness, const engine::Affine2D& m, engine::Color colour) {
    Settle();
    SDL_Color c = ToSdl(colour);
    if (c.a == 0 || local.width <= 0 || local.height <= 0) return;
    engine::Vector2 far = ToOutput(m.Apply({local.width, local.height}));
    engine::Vector2 near = ToOutput(m.Apply({0, 0}));
    int n = Segments(engine::Rect{0, 0, std::fabs(far.x - near.x), std::fabs(far.y - near.y)});
    float cx = local.x + local.width / 2, cy = local.y + local.height / 2, rx = local.width / 2, ry = local.height / 2;
    float ix = thickness > 0 ? std::max(0.0f, rx - thickness) : 0, iy = thickness > 0 ? std::max(0.0f, ry - thickness) : 0;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    auto vertex = [&](float x, float y) {
        engine::Vector2 o = ToOutput(m.Apply({x, y}));
        v.push_back(SDL_Vertex{{o.x, o.y}, c, {0, 0}});
    };
    for (int i = 0; i < n; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        vertex(cx + rx * std::cos(a), cy + ry * std::sin(a));
        vertex(cx + ix * std::cos(a), cy + iy * std::sin(a));
        int o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
        if (thickness > 0)
            idx.insert(idx.end(), {o0, i0, o1, o1, i0, i1});
        else
            idx.insert(idx.end(), {o0, i0, o1});  // every inner point is the centre
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void Painter::FillEllipse(engine::Rect local, const engine::Affine2D& m, engine::Color colour) {
    if (m.AxisAligned()) return FillEllipse(MapRect(local, m), colour);
    EllipseGeometry(local, 0, m, colour);
}

void Painter::OutlineEllipse(engine::Rect local, float thickness, const engine::Affine2D& m, engine::Color colour) {
    if (thickness <= 0) return;
    if (m.AxisAligned()) return OutlineEllipse(MapRect(local, m), thickness * std::min(m.a, m.d), colour);
    EllipseGeometry(local, thickness, m, colour);
}

void Painter::Image(SDL_Texture* texture, const SDL_Rect* source, engine::Rect local, const engine::Affine2D& m,
                    engine::Color tint) {
    if (m.AxisAligned()) return Image(texture, source, MapRect(local, m), tint);
    Settle();
    if (!texture || tint.a <= 0 || local.width <= 0 || local.height <= 0) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;
    SDL_Rect s = source ? *source : SDL_Rect{0, 0, tw, th};
    float u0 = static_cast<float>(s.x) / static_cast<float>(tw), v0 = static_cast<float>(s.y) / static_cast<float>(th);
    float u1 = static_cast<float>(s.x + s.w) / static_cast<float>(tw), v1 = static_cast<float>(s.y + s.h) / static_cast<float>(th);
    SDL_Color c = ToSdl(tint);
    engine::Vector2 p[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.width, local.y}),
                            m.Apply({local.x + local.width, local.y + local.height}),
                            m.Apply({local.x, local.y + local.height})};
    SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        engine::Vector2 o = ToOutput(p[i]);
        v[i] = SDL_Vertex{{o.x, o.y}, c, uv[i]};
    }
    // Triangles that lie wholly outside the clip and the target leave every pixel as it was.
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (const SDL_Vertex& corner : v) {
        x0 = std::min(x0, corner.position.x);
        x1 = std::max(x1, corner.position.x);
        y0 = std::min(y0, corner.position.y);
        y1 = std::max(y1, corner.position.y);
    }
    const SDL_Rect bounds = Bounds();
    if (x1 < static_cast<float>(bounds.x) || y1 < static_cast<float>(bounds.y) ||
        x0 > static_cast<float>(bounds.x + bounds.w) || y0 > static_cast<float>(bounds.y + bounds.h))
        return;
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, v, 4, idx, 6);
}

void Painter::NineSlice(SDL_Texture* texture, SDL_Rect source, SliceInsets grid, engine::Rect local,
                        const engine::Affine2D& m, engine::Color tint) {
    // The grid is laid out in the object's pixels and every slice goes through the map, so the borders
    // scale with the object as the rest of it does.
    if (!texture || local.width <= 0 || local.height <= 0 || tint.a <= 0) return;
    auto fit = [](float a, float b, float room) {
        float sum = a + b;
        return sum > room && sum > 0 ? room / sum : 1.0f;
    };
    float kx = fit(static_cast<float>(grid.left), static_cast<float>(grid.right), local.width);
    float ky = fit(static_cast<float>(grid.top), static_cast<float>(grid.bottom), local.height);
    int sx[4] = {source.x, source.x + grid.left, source.x + source.w - grid.right, source.x + source.w};
    int sy[4] = {source.y, source.y + grid.top, source.y + source.h - grid.bottom, source.y + source.h};
    float dx[4] = {local.x, local.x + static_cast<float>(grid.left) * kx,
                   local.x + local.width - static_cast<float>(grid.right) * kx, local.x + local.width};
    float dy[4] = {local.y, local.y + static_cast<float>(grid.top) * ky,
                   local.y + local.height - static_cast<float>(grid.bottom) * ky, local.y + local.height};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            engine::Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (s.w <= 0 || s.h <= 0 || d.width <= 0 || d.height <= 0) continue;
            Image(texture, &s, d, m, tint);
        }
    }
}

}  // namespace plat::sdl
