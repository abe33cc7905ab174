#pragma once
// The UI root: the component every view hangs under, scaled so that a design canvas fits the screen.
// Global coordinates are screen pixels; the root's own size is the screen divided by its scale, so UI-root
// coordinates are global ones divided by the scale.
#include <memory>

#include "platform/toolkit/GComponent.h"

namespace plat::toolkit {

enum class ScreenMatchMode { MatchWidthOrHeight, MatchWidth, MatchHeight };

class GRoot : public GComponent {
public:
    static GRoot& inst();
    static std::shared_ptr<GRoot> shared();

    // The screen in pixels (the backend sets it at start and on every resize).
    void SetScreenSize(float width, float height);
    engine::Vector2 screenSize() const { return screen_; }
    // MatchWidthOrHeight fits the whole design on the screen (the smaller of the two ratios).
    void SetContentScaleFactor(float designWidth, float designHeight,
                               ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight);
    float contentScaleFactor() const { return scale().x; }

    // The UI step of a frame: stage events, then tweens and transitions, skeleton loaders, then UI timers,
    // on game time.
    void Advance(float deltaSeconds);

    // Disposes every view, clears the stage, tweens and timers and returns to a 1:1 scale (tests, shutdown).
    void Reset();

private:
    void UpdateScale();

    engine::Vector2 screen_{1080, 1920};
    engine::Vector2 design_{1080, 1920};
    ScreenMatchMode mode_ = ScreenMatchMode::MatchWidthOrHeight;
};

}  // namespace plat::toolkit
