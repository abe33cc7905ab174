/*
 * Answers path lookups for named targets: UIWalk finds the widget, the centre of its visible part
 * is converted to screen coordinates, and a raycast at that same point decides whether it can be
 * touched.
 */
#include "platform/engine/widgets/UIWidgetTargets.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/widgets/UICanvas.h"
#include "platform/engine/widgets/UIEventSystem.h"
#include "platform/engine/widgets/UIRect.h"
#include "platform/engine/widgets/UIWalk.h"

namespace plat::engine {
namespace {

// Accepts either direction of descent, so a label inside a button counts as reached when the
// raycast returns the button.
bool Related(const Transform& a, const Transform& b) { return &a == &b || a.IsChildOf(b) || b.IsChildOf(a); }

}  // namespace

std::optional<NamedTarget> UIWidgetTargets::Find(const NamedTargetPath& path) {
    const auto node = UIWalk::Find(path);
    if (!node) return std::nullopt;
    const Rect visible = node->VisibleRect();
    const Vector2 centre = visible.center();
    const Vector2 screen = UICanvas::CanvasToScreen(centre);
    NamedTarget target;
    // Flips the y axis: on a screen 1080 high, y 200 becomes 880.
    target.center = {screen.x, static_cast<float>(Screen::height()) - screen.y};
    target.visible = true;
    const UIRect* hit = UIEventSystem::Raycast(centre);
    target.touchable = hit && Related(hit->transform(), node->widget->transform());
    return target;
}

void UIWidgetTargets::Register() {
    // A static local is initialised once, so repeated calls add no second provider.
    static const int token = NamedTargets::AddProvider(NamedTargets::WidgetLayer, "widgets", Find);
    (void)token;
}

}  // namespace plat::engine
