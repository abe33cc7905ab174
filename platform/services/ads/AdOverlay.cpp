/*
 * Builds and drives a full-screen ad from a start time, a wait and a reward flag. Draw turns that
 * state into a fresh list of shapes on a 1080 by 1920 canvas, while OnPointer and FindTarget test
 * the same rectangles, so what is seen and what can be tapped agree. Closable is the shared gate:
 * it decides which controls are drawn, whether a close tap counts and whether the close target can
 * be found. Taps leave through the two handlers; the overlay does not remove itself.
 */
#include "platform/services/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/Time.h"

namespace plat::services {
namespace {

using plat::engine::Color;
using plat::engine::OverlayShape;
using plat::engine::OverlayShapeKind;
using plat::engine::OverlayTextAlign;
using plat::engine::Rect;

constexpr Color Backdrop{0.05f, 0.06f, 0.09f, 1};
constexpr Color BadgeYellow{1.0f, 0.80f, 0.12f, 1};
constexpr Color Ink{0.08f, 0.08f, 0.10f, 1};
constexpr Color Muted{0.72f, 0.74f, 0.80f, 1};
constexpr Color White{1, 1, 1, 1};
constexpr Color Dial{0.22f, 0.24f, 0.30f, 1};
constexpr Color Accent{0.20f, 0.66f, 0.45f, 1};
constexpr Color CardTop{0.13f, 0.38f, 0.55f, 1};
constexpr Color CardBottom{0.35f, 0.20f, 0.50f, 1};

OverlayShape Fill(OverlayShapeKind kind, Rect rect, Color color) {
    OverlayShape s;
    s.kind = kind;
    s.rect = rect;
    s.color = color;
    return s;
}

OverlayShape Text(Rect rect, std::string text, int size, Color color, bool bold = false,
                  OverlayTextAlign align = OverlayTextAlign::Center) {
    OverlayShape s;
    s.kind = OverlayShapeKind::Text;
    s.rect = rect;
    s.color = color;
    s.text = std::move(text);
    s.fontSize = size;
    s.bold = bold;
    s.align = align;
    return s;
}

// The right and bottom edges are outside, so rectangles that share an edge never both claim a
// point. CloseRect takes x from 916 up to, but not including, 1036.
bool Inside(const Rect& r, plat::engine::Vector2 p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

// A picture shown whole inside the box, centred.
Rect Fit(const plat::engine::Texture2D& t, const Rect& box) {
    // A texture without a size would divide by zero below, so it gets the whole box.
    if (t.width <= 0 || t.height <= 0) return box;
    // The smaller ratio keeps both sides inside the box. A 500 by 500 picture in the 1080 by 1350
    // box scales by min(2.16, 2.7) = 2.16 to 1080 by 1080, and is then moved down 135.
    const float scale = std::min(box.width / static_cast<float>(t.width), box.height / static_cast<float>(t.height));
    const float w = static_cast<float>(t.width) * scale, h = static_cast<float>(t.height) * scale;
    return {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
}

}  // namespace

AdOverlay::AdOverlay(Kind kind, std::shared_ptr<const plat::engine::Texture2D> picture, double waitSeconds,
                     Handlers handlers)
    : kind_(kind),
      picture_(std::move(picture)),
      waitSeconds_(waitSeconds),
      handlers_(std::move(handlers)),
      shownAt_(plat::engine::Time::realtimeSinceStartup()) {}

double AdOverlay::Elapsed() const { return plat::engine::Time::realtimeSinceStartup() - shownAt_; }

bool AdOverlay::Closable() const {
    // Time alone never makes a rewarded ad closable: it waits for GrantReward, even after its
    // countdown has reached zero. The small tolerance absorbs rounding in the clock subtraction.
    return kind_ == Kind::Rewarded ? rewardGranted_ : Elapsed() + 1e-9 >= waitSeconds_;
}

int AdOverlay::SecondsLeft() const {
    // Uses the same tolerance as Closable, so an interstitial that can be closed has 0 seconds
    // left. With a wait of 3, 0.2 s elapsed gives 3, 2.0 s gives 1, and anything past 3 s stays at
    // 0.
    return std::max(0, static_cast<int>(std::ceil(waitSeconds_ - Elapsed() - 1e-9)));
}

void AdOverlay::Draw(std::vector<OverlayShape>& out) const {
    // Shapes are appended back to front; the backdrop covers the whole canvas and so has to come
    // first.
    out.push_back(Fill(OverlayShapeKind::Rect, {0, 0, 1080, 1920}, Backdrop));

    // The picture, or a card of the ad's colours when the game gave none.
    if (picture_) {
        OverlayShape image = Fill(OverlayShapeKind::Image, Fit(*picture_, PictureRect), White);
        image.texture = picture_;
        out.push_back(image);
    } else {
        const Rect r = PictureRect;
        constexpr int Bands = 12;
        for (int i = 0; i < Bands; ++i) {
            // Dividing by Bands - 1 makes t run from exactly 0 to exactly 1, so the first band is
            // CardTop and the last is CardBottom.
            const float t = static_cast<float>(i) / (Bands - 1);
            const Color c{CardTop.r + (CardBottom.r - CardTop.r) * t, CardTop.g + (CardBottom.g - CardTop.g) * t,
                          CardTop.b + (CardBottom.b - CardTop.b) * t, 1};
            // Bands are 112.5 high, and the extra unit overlaps the next band so that no seam
            // shows between them.
            out.push_back(Fill(OverlayShapeKind::Rect, {r.x, r.y + r.height * i / Bands, r.width, r.height / Bands + 1}, c));
        }
        out.push_back(Fill(OverlayShapeKind::Ellipse, {290, 560, 500, 500}, {1, 1, 1, 0.12f}));
        out.push_back(Text({0, 900, 1080, 140}, "Look closer", 110, White, true));
    }

    // Badge and source.
    out.push_back(Fill(OverlayShapeKind::Rect, {44, 72, 112, 66}, BadgeYellow));
    out.push_back(Text({44, 72, 112, 66}, "Ad", 44, Ink, true));
    out.push_back(Text({180, 72, 560, 66}, "Test ad network", 36, Muted, false, OverlayTextAlign::Left));

    if (kind_ == Kind::Interstitial) {
        if (Closable()) {
            out.push_back(Fill(OverlayShapeKind::Ellipse, CloseRect, White));
            out.push_back(Text(CloseRect, "X", 60, Ink, true));
        } else {
            out.push_back(Fill(OverlayShapeKind::Ellipse, CloseRect, Dial));
            out.push_back(Text(CloseRect, std::to_string(SecondsLeft()), 60, White, true));
        }
    } else {
        // Ends at x = 890, left of CloseRect at 916, so the pill and the close button fit side by
        // side.
        const Rect pill{560, 72, 330, 66};
        if (Closable()) {
            out.push_back(Fill(OverlayShapeKind::Rect, pill, Accent));
            out.push_back(Text(pill, "Reward granted", 36, White, true));
            out.push_back(Fill(OverlayShapeKind::Ellipse, CloseRect, White));
            out.push_back(Text(CloseRect, "X", 60, Ink, true));
        } else {
            out.push_back(Fill(OverlayShapeKind::Rect, pill, Dial));
            out.push_back(Text(pill, "Reward in " + std::to_string(SecondsLeft()) + " s", 36, White, true));
        }
        // Progress towards the reward, under the picture.
        const float done = waitSeconds_ > 0 ? static_cast<float>(std::clamp(Elapsed() / waitSeconds_, 0.0, 1.0)) : 1.0f;
        out.push_back(Fill(OverlayShapeKind::Rect, {0, 1635, 1080, 14}, Dial));
        // The filled part is drawn over the full track. With a wait of 5 and 2 s elapsed, done is
        // 0.4 and the bar is 432 wide; a wait of zero counts as complete.
        out.push_back(Fill(OverlayShapeKind::Rect, {0, 1635, 1080 * done, 14}, Accent));
    }

    out.push_back(Text({0, 1690, 1080, 90}, "Find every hidden item", 56, White, true));
    out.push_back(Text({0, 1785, 1080, 70}, "Tap the picture to learn more", 36, Muted));
}

void AdOverlay::OnPointer(plat::engine::PointerEventKind kind, plat::engine::Vector2 p) {
    using plat::engine::PointerEventKind;
    // The region is worked out anew for each event. A press on the close area before the ad is
    // closable counts as None, so releasing there after the wait ends does not close it.
    const Region at = Closable() && Inside(CloseRect, p) ? Region::Close : Inside(PictureRect, p) ? Region::Picture : Region::None;
    if (kind == PointerEventKind::Down) {
        pressed_ = at;
        return;
    }
    if (kind != PointerEventKind::Up) return;
    // The press is cleared before a handler runs, so a release without a new press finds None and
    // does nothing.
    const Region pressed = std::exchange(pressed_, Region::None);
    if (pressed != at) return;
    if (at == Region::Close && handlers_.OnClose) handlers_.OnClose();
    else if (at == Region::Picture && handlers_.OnClick) handlers_.OnClick();
}

std::optional<Rect> AdOverlay::FindTarget(std::string_view name) const {
    // The close target does not exist until the ad can be closed; the picture target is there
    // throughout.
    if (name == CloseTarget && Closable()) return CloseRect;
    if (name == PictureTarget) return PictureRect;
    return std::nullopt;
}

}  // namespace plat::services
