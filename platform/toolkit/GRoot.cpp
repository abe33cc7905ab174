/*
 * Keeps the root's scale and size in step with the screen and design sizes, and drives the UI step
 * of a frame. The setters store their input and rerun UpdateScale, which needs both sizes, while
 * Advance passes the same delta to tweens, skeleton loaders and timers in turn.
 */
#include "platform/toolkit/GRoot.h"

#include <algorithm>

#include "platform/toolkit/GLoader3D.h"
#include "platform/toolkit/GTween.h"
#include "platform/toolkit/Stage.h"
#include "platform/toolkit/Timers.h"

namespace plat::toolkit {

std::shared_ptr<GRoot> GRoot::shared() {
    static std::shared_ptr<GRoot> root = [] {
        auto r = std::make_shared<GRoot>();
        r->name = "GRoot";
        r->SetOpaque(false);
        r->UpdateScale();
        return r;
    }();
    return root;
}

GRoot& GRoot::inst() { return *shared(); }

void GRoot::SetScreenSize(float width, float height) {
    screen_ = {width, height};
    UpdateScale();
}

void GRoot::SetContentScaleFactor(float designWidth, float designHeight, ScreenMatchMode mode) {
    design_ = {designWidth, designHeight};
    mode_ = mode;
    UpdateScale();
}

void GRoot::UpdateScale() {
    float s = 1;
    // A size of zero or less on either side leaves the scale at 1, so no ratio divides by zero.
    if (design_.x > 0 && design_.y > 0 && screen_.x > 0 && screen_.y > 0) {
        const float sx = screen_.x / design_.x;
        const float sy = screen_.y / design_.y;
        switch (mode_) {
            case ScreenMatchMode::MatchWidthOrHeight: s = std::min(sx, sy); break;
            case ScreenMatchMode::MatchWidth: s = sx; break;
            case ScreenMatchMode::MatchHeight: s = sy; break;
        }
    }
    SetScale(s, s);
    // With a 1080x1920 design on a 2160x2880 screen the ratios are 2 and 1.5, so
    // MatchWidthOrHeight scales by 1.5 and the root measures 1440x1920.
    SetSize(screen_.x / s, screen_.y / s);
}

void GRoot::Advance(float deltaSeconds) {
    Stage::inst().ProcessEvents();
    GTween::Update(deltaSeconds);
    GLoader3D::UpdateAll(deltaSeconds);
    Timers::inst().Update(deltaSeconds);
}

void GRoot::Reset() {
    RemoveChildren(true);
    Stage::inst().Reset();
    GTween::Clear();
    Timers::inst().Clear();
    screen_ = {1080, 1920};
    design_ = {1080, 1920};
    mode_ = ScreenMatchMode::MatchWidthOrHeight;
    UpdateScale();
}

}  // namespace plat::toolkit
