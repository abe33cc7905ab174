#include "platform/backend/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace plat::sdl {
namespace {

std::uint8_t ColorByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(const engine::Color& c) {
    return SDL_Color{ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

}  // namespace

void Painter::SetMapping(engine::Vector2 offset, float scale) {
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
    SDL_Color c = ToSdl(colour);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{offset_.x, offset_.y, static_cast<float>(Letterbox::DesignWidth) * scale_,
                static_cast<float>(Letterbox::DesignHeight) * scale_};
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::FillOutputRect(engine::Rect r, engine::Color colour) {
    SDL_Color c = ToSdl(colour);
    if (c.a == 0 || r.width <= 0 || r.height <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect f{r.x, r.y, r.width, r.height};
    SDL_RenderFillRectF(renderer_, &f);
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

void Painter::Tint(SDL_Texture* texture, engine::Color tint) {
    SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void Painter::Image(SDL_Texture* texture, const SDL_Rect* source, engine::Rect dest, engine::Color tint) {
    if (!texture || dest.width <= 0 || dest.height <= 0 || tint.a <= 0) return;
    Tint(texture, tint);
    engine::Rect o = ToOutput(dest);
    SDL_FRect d{o.x, o.y, o.width, o.height};
    SDL_RenderCopyF(renderer_, texture, source, &d);
}

void Painter::OutputImage(SDL_Texture* texture, engine::Rect o, engine::Color tint) {
    if (!texture || o.width <= 0 || o.height <= 0 || tint.a <= 0) return;
    Tint(texture, tint);
    SDL_FRect d{o.x, o.y, o.width, o.height};
    SDL_RenderCopyF(renderer_, texture, nullptr, &d);
}

void Painter::NineSlice(SDL_Texture* texture, SDL_Rect source, SliceInsets grid, engine::Rect design,
                        engine::Color tint) {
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
    Tint(texture, tint);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SDL_FRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
            SDL_RenderCopyF(renderer_, texture, &s, &d);
        }
    }
}

void Painter::PushClip(engine::Rect design) {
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
