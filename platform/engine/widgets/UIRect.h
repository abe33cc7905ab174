#pragma once
// The rectangle of a built-in widget, in canvas pixels. Its object's local position is where its pivot
// lies, measured from its anchor: a point of the parent's rectangle (0..1 of its size; the canvas's
// rectangle for a widget placed directly under the canvas). Properties in scene files and templates:
// "size" [w, h], "pivot" [x, y], "anchor" [x, y] (both default to the centre, [0.5, 0.5]).
//
// A widget belongs to the nearest canvas among its ancestors; without one it is not drawn and gets no
// pointer.
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace plat::engine {

class UICanvas;

class UIRect final : public Component {
public:
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchor{0.5f, 0.5f};

    // In canvas pixels, y up from the canvas's bottom left. The object of a canvas is the whole canvas.
    Rect CanvasRect() const;
    // The nearest canvas among the object and its ancestors, or nullptr.
    UICanvas* canvas() const;
    // The rectangle of the parent widget (or of the canvas) that the anchor refers to.
    Rect ParentRect() const;

protected:
    void LoadProperties(const nlohmann::json& properties) override;
};

}  // namespace plat::engine
