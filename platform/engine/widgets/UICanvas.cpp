#include "platform/engine/widgets/UICanvas.h"

#include <algorithm>

#include "platform/engine/JsonProperties.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/widgets/UIWidgetTargets.h"
#include "platform/engine/Screen.h"

namespace plat::engine {
namespace {

// Canvas pixels per screen pixel: the design canvas fills the screen's height (the letterbox keeps its
// aspect, so the same factor holds across).
float CanvasPerScreen() {
    const int h = Screen::height();
    return h > 0 ? UICanvas::Height / static_cast<float>(h) : 1.0f;
}

// Every canvas that has woken, so that a frame without widgets costs no search of the scene.
std::vector<Ref<UICanvas>>& Woken() {
    static std::vector<Ref<UICanvas>> canvases;
    return canvases;
}

bool Nested(const UICanvas& c) {
    for (const Transform* a = c.transform().parent(); a; a = a->parent())
        if (a->GetComponent<UICanvas>()) return true;
    return false;
}

}  // namespace

void UICanvas::Awake() {
    Woken().emplace_back(this);
    UIWidgetTargets::Register();
}

std::vector<UICanvas*> UICanvas::Active() {
    auto& woken = Woken();
    std::erase_if(woken, [](const Ref<UICanvas>& c) { return !c; });
    std::vector<UICanvas*> active;
    for (const auto& c : woken)
        if (c->isActiveAndEnabled() && !Nested(*c)) active.push_back(c.get());
    std::stable_sort(active.begin(), active.end(),
                     [](const UICanvas* a, const UICanvas* b) { return a->sortingOrder < b->sortingOrder; });
    return active;
}

Vector2 UICanvas::ScreenToCanvas(Vector2 screen) { return screen * CanvasPerScreen(); }

Vector2 UICanvas::CanvasToScreen(Vector2 canvas) { return canvas / CanvasPerScreen(); }

void UICanvas::LoadProperties(const nlohmann::json& p) { JsonProperties::Read(p, "sortingOrder", sortingOrder); }

}  // namespace plat::engine
