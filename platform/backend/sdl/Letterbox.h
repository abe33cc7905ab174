#pragma once
#include <SDL2/SDL.h>

#include "platform/engine/Vector2.h"

namespace plat::sdl {

// The design canvas (1080 x 1920) scaled uniformly to fit a window, centred, with bars on the two sides that
// are too long. The engine's screen is the canvas as it appears in the window: its size in window pixels, y up
// from the bottom left; the UI and the renderer work in design pixels, y down.
class Letterbox {
public:
    static constexpr int DesignWidth = 1080;
    static constexpr int DesignHeight = 1920;

    Letterbox(int windowWidth, int windowHeight, int designWidth = DesignWidth, int designHeight = DesignHeight);

    float Scale() const { return scale_; }
    // The canvas area in window pixels.
    SDL_FRect Viewport() const { return viewport_; }
    // Size of the engine's screen in pixels (the viewport, rounded).
    int ScreenWidth() const;
    int ScreenHeight() const;

    bool Contains(engine::Vector2 window) const;
    // Window pixel (y down) to engine screen space (y up from the viewport's bottom left), not clamped.
    engine::Vector2 WindowToScreen(engine::Vector2 window) const;
    // Window pixel to design canvas pixel (y down), not clamped.
    engine::Vector2 WindowToDesign(engine::Vector2 window) const;
    // Engine screen space to design canvas pixel (y down).
    engine::Vector2 ScreenToDesign(engine::Vector2 screen) const;

private:
    int designWidth_, designHeight_;
    float scale_;
    SDL_FRect viewport_;
};

}  // namespace plat::sdl
