/*
 * Works out a widget's rectangle afresh on each call by climbing the transform tree: CanvasRect
 * asks ParentRect, which asks the nearest ancestor widget's CanvasRect, until a canvas or the root
 * ends the climb.
 */
#include "platform/engine/widgets/UIRect.h"

#include "platform/engine/JsonProperties.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/widgets/UICanvas.h"

namespace plat::engine {

Rect UIRect::ParentRect() const {
    // Ancestors with neither component are stepped over, so their local positions do not shift the
    // widget.
    for (Transform* p = transform().parent(); p; p = p->parent()) {
        if (p->GetComponent<UICanvas>()) return UICanvas::CanvasRect();
        if (const auto* r = p->GetComponent<UIRect>()) return r->CanvasRect();
    }
    return UICanvas::CanvasRect();
}

Rect UIRect::CanvasRect() const {
    if (GetComponent<UICanvas>()) return UICanvas::CanvasRect();
    const Rect parent = ParentRect();
    const Vector3 local = transform().localPosition();
    // With a parent at x 0 and 1000 wide, anchor 0.5 and local x 20 put the pivot at 520; a width
    // of 100 with pivot 0.5 then starts at 470.
    const Vector2 pivotAt{parent.x + anchor.x * parent.width + local.x, parent.y + anchor.y * parent.height + local.y};
    return {pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
}

UICanvas* UIRect::canvas() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->GetComponent<UICanvas>()) return c;
    return nullptr;
}

void UIRect::LoadProperties(const nlohmann::json& p) {
    JsonProperties::Read(p, "size", size);
    JsonProperties::Read(p, "pivot", pivot);
    JsonProperties::Read(p, "anchor", anchor);
}

}  // namespace plat::engine
