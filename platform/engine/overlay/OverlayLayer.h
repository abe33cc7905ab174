#pragma once
// The overlays the engine shows, the last shown on top. While any is shown, the frame's input step hands
// every queued pointer event to the top overlay instead of the game, and the game's buttons read as not
// held; the renderer draws every shown overlay, bottom first, after the rest of the frame. Their named parts
// are named targets (NamedTargets) at the overlay layer, so scripts tap them by name. Main thread only.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/overlay/ScreenOverlay.h"

namespace plat::engine {

class OverlayLayer {
public:
    static constexpr float DesignWidth = 1080;
    static constexpr float DesignHeight = 1920;

    // Shows the overlay on top (an overlay already shown moves to the top).
    static void Show(std::shared_ptr<ScreenOverlay> overlay);
    static void Hide(const ScreenOverlay* overlay);
    static bool IsShowing();
    static std::shared_ptr<ScreenOverlay> Top();

    // Every shown overlay's shapes, bottom overlay first.
    static void Collect(std::vector<OverlayShape>& out);
    // The named target of the top overlay that has one, in design pixels.
    static std::optional<Rect> FindTarget(std::string_view name);

    // The input step: hands the event to the top overlay when one is shown; false when none is.
    static bool Route(const PointerEvent& event);

    // Engine screen pixels (y up from the bottom left) to design-canvas pixels (y down), and back.
    static Vector2 ScreenToDesign(Vector2 screen);
    static Vector2 DesignToScreen(Vector2 design);

    static void Reset();
};

}  // namespace plat::engine
