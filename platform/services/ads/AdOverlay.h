#pragma once
// What the test network shows for a full-screen ad: the ad's picture with an "Ad" badge, over the whole
// screen and above the game. An interstitial counts down and can be closed once its close time has come; a
// rewarded ad counts down to its reward, and only then shows its close button. A tap on the picture is an
// ad click. While the overlay is up it takes every pointer event (the engine's OverlayLayer).
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Texture2D.h"
#include "platform/engine/overlay/ScreenOverlay.h"

namespace plat::services {

class AdOverlay final : public plat::engine::ScreenOverlay {
public:
    enum class Kind { Interstitial, Rewarded };

    // Names of its tap targets (OverlayLayer::FindTarget).
    static constexpr const char* CloseTarget = "AdOverlay/close";
    static constexpr const char* PictureTarget = "AdOverlay/picture";

    // Layout on the design canvas (top-left corners, y down).
    static constexpr plat::engine::Rect CloseRect{916, 44, 120, 120};
    static constexpr plat::engine::Rect PictureRect{0, 285, 1080, 1350};

    struct Handlers {
        std::function<void()> OnClose;
        std::function<void()> OnClick;
    };

    // waitSeconds: until the close button (interstitial) or the reward (rewarded). The picture may be none.
    AdOverlay(Kind kind, std::shared_ptr<const plat::engine::Texture2D> picture, double waitSeconds, Handlers handlers);

    Kind kind() const { return kind_; }
    // The rewarded ad's reward was sent: its close button shows.
    void GrantReward() { rewardGranted_ = true; }
    bool Closable() const;
    // Whole seconds left of the wait, rounded up.
    int SecondsLeft() const;

    void Draw(std::vector<plat::engine::OverlayShape>& out) const override;
    void OnPointer(plat::engine::PointerEventKind kind, plat::engine::Vector2 designPoint) override;
    std::optional<plat::engine::Rect> FindTarget(std::string_view name) const override;

private:
    double Elapsed() const;

    Kind kind_;
    std::shared_ptr<const plat::engine::Texture2D> picture_;
    double waitSeconds_;
    Handlers handlers_;
    double shownAt_;
    bool rewardGranted_ = false;
    // Where the current press began: a tap is a press and release on the same part.
    enum class Region { None, Close, Picture } pressed_ = Region::None;
};

}  // namespace plat::services
