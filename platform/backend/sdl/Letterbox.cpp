/*
 * Computes one uniform scale and a centred viewport in the constructor, then converts points
 * between window, engine screen and design coordinates from those two values. The screen's y runs
 * up, so conversions to or from it flip y around the viewport's height.
 */
#include "platform/backend/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace plat::sdl {

Letterbox::Letterbox(int windowWidth, int windowHeight, int designWidth, int designHeight)
    : designWidth_(designWidth), designHeight_(designHeight) {
    // A minimised window can report 0 x 0; keep a tiny canvas rather than a zero scale that would divide by 0.
    float w = static_cast<float>(std::max(windowWidth, 1));
    float h = static_cast<float>(std::max(windowHeight, 1));
    // The tighter axis wins: a 1920 x 1080 window with a 1080 x 1920 design gives min(1.78,
    // 0.5625) = 0.5625, so a viewport of 607.5 x 1080 at x 656.25.
    scale_ = std::min(w / static_cast<float>(designWidth_), h / static_cast<float>(designHeight_));
    float vw = static_cast<float>(designWidth_) * scale_;
    float vh = static_cast<float>(designHeight_) * scale_;
    viewport_ = SDL_FRect{(w - vw) / 2.0f, (h - vh) / 2.0f, vw, vh};
}

int Letterbox::ScreenWidth() const { return std::max(1, static_cast<int>(std::lround(viewport_.w))); }
int Letterbox::ScreenHeight() const { return std::max(1, static_cast<int>(std::lround(viewport_.h))); }

// Right and bottom edges are exclusive.
bool Letterbox::Contains(engine::Vector2 window) const {
    return window.x >= viewport_.x && window.y >= viewport_.y && window.x < viewport_.x + viewport_.w &&
           window.y < viewport_.y + viewport_.h;
}

engine::Vector2 Letterbox::WindowToScreen(engine::Vector2 window) const {
    return engine::Vector2{window.x - viewport_.x, viewport_.h - (window.y - viewport_.y)};
}

engine::Vector2 Letterbox::WindowToDesign(engine::Vector2 window) const {
    return engine::Vector2{(window.x - viewport_.x) / scale_, (window.y - viewport_.y) / scale_};
}

engine::Vector2 Letterbox::ScreenToDesign(engine::Vector2 screen) const {
    return engine::Vector2{screen.x / scale_, (viewport_.h - screen.y) / scale_};
}

}  // namespace plat::sdl
