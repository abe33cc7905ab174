#pragma once
#include <SDL2/SDL.h>

namespace plat::sdl {

struct PointF {
    float x = 0, y = 0;
};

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

    bool Contains(PointF window) const;
    // Window pixel (y down) to engine screen space (y up from the viewport's bottom left), not clamped.
    PointF WindowToScreen(PointF window) const;
    // Window pixel to design canvas pixel (y down), not clamped.
    PointF WindowToDesign(PointF window) const;
    // Engine screen space to design canvas pixel (y down).
    PointF ScreenToDesign(PointF screen) const;

private:
    int designWidth_, designHeight_;
    float scale_;
    SDL_FRect viewport_;
};

}  // namespace plat::sdl
