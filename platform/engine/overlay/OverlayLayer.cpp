#include "platform/engine/overlay/OverlayLayer.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/NamedTargets.h"
#include "platform/engine/Screen.h"

namespace plat::engine {
namespace {

std::vector<std::shared_ptr<ScreenOverlay>>& Shown() {
    static std::vector<std::shared_ptr<ScreenOverlay>> shown;
    return shown;
}

// Screen pixels per design pixel: the screen is the design canvas scaled uniformly.
float ScreenScale() {
    const int height = Screen::height();
    return height > 0 ? static_cast<float>(height) / OverlayLayer::DesignHeight : 1.0f;
}

// Scripts name an overlay's parts ("AdOverlay/close") like UI objects: the shown overlays answer at the
// overlay layer of the named targets, above everything else.
void EnsureTargetProvider() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    NamedTargets::AddProvider(NamedTargets::OverlayLayer, "overlays",
                              [](const NamedTargetPath& path) -> std::optional<NamedTarget> {
                                  std::string name;
                                  for (const auto& part : path) name += (name.empty() ? "" : "/") + part;
                                  const auto rect = OverlayLayer::FindTarget(name);
                                  if (!rect) return std::nullopt;
                                  const float scale = ScreenScale();
                                  const Vector2 centre = rect->center();
                                  return NamedTarget{{centre.x * scale, centre.y * scale}, true, true};
                              });
}

}  // namespace

void OverlayLayer::Show(std::shared_ptr<ScreenOverlay> overlay) {
    if (!overlay) return;
    EnsureTargetProvider();
    auto& shown = Shown();
    std::erase(shown, overlay);
    shown.push_back(std::move(overlay));
}

void OverlayLayer::Hide(const ScreenOverlay* overlay) {
    std::erase_if(Shown(), [&](const auto& o) { return o.get() == overlay; });
}

bool OverlayLayer::IsShowing() { return !Shown().empty(); }

std::shared_ptr<ScreenOverlay> OverlayLayer::Top() { return Shown().empty() ? nullptr : Shown().back(); }

void OverlayLayer::Collect(std::vector<OverlayShape>& out) {
    // A copy: an overlay's Draw may not change the list, but holding the overlays keeps them alive meanwhile.
    const auto shown = Shown();
    for (const auto& overlay : shown) overlay->Draw(out);
}

std::optional<Rect> OverlayLayer::FindTarget(std::string_view name) {
    const auto shown = Shown();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (auto rect = (*it)->FindTarget(name)) return rect;
    return std::nullopt;
}

bool OverlayLayer::Route(const PointerEvent& event) {
    const auto top = Top();
    if (!top) return false;
    // Only the primary button taps an overlay; other buttons and moves of them are swallowed all the same.
    if (event.button == 0 || event.kind == PointerEventKind::Move) {
        const Vector2 design = ScreenToDesign(event.position);
        GuardCallback([&] { top->OnPointer(event.kind, design); });
    }
    return true;
}

Vector2 OverlayLayer::ScreenToDesign(Vector2 screen) {
    const float scale = ScreenScale();
    return {screen.x / scale, (static_cast<float>(Screen::height()) - screen.y) / scale};
}

Vector2 OverlayLayer::DesignToScreen(Vector2 design) {
    const float scale = ScreenScale();
    return {design.x * scale, static_cast<float>(Screen::height()) - design.y * scale};
}

void OverlayLayer::Reset() { Shown().clear(); }

}  // namespace plat::engine
