#pragma once
// Something the engine draws above every other layer of the frame (the scene and the whole UI) and that
// takes every pointer event while it is shown: nothing under it can be tapped. Services use it for what
// the platform itself puts on the screen (an ad, say).
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Rect.h"
#include "platform/engine/overlay/OverlayShape.h"

namespace plat::engine {

class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;

    // Appends what the overlay shows now; called by the renderer once per drawn frame.
    virtual void Draw(std::vector<OverlayShape>& out) const = 0;
    // A pointer event, in design-canvas pixels (y down), in the frame's input step.
    virtual void OnPointer(PointerEventKind kind, Vector2 designPoint) = 0;
    // The design-canvas rectangle (top-left corner, y down) of a part the overlay names, while it can be
    // tapped; none otherwise. Scripts tap overlays through it.
    virtual std::optional<Rect> FindTarget(std::string_view /*name*/) const { return std::nullopt; }
};

}  // namespace plat::engine
