#include "platform/toolkit/UITargets.h"

#include <algorithm>
#include <cctype>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/Stage.h"

namespace plat::toolkit {
namespace {

using plat::engine::NamedTarget;
using plat::engine::NamedTargetPath;

int providerToken = 0;

bool AllDigits(const std::string& text) {
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Whether the object is the one a name stands for below its parent.
bool Matches(const GObject& object, const std::string& name) {
    if (object.name == name) return true;
    const GComponent* parent = object.parent();
    if (!parent || !AllDigits(name) || parent->GetChild(name)) return false;
    return parent->GetChildIndex(object) == std::stoi(name);
}

// The object is named by the whole path: its own name is the last, and its parents', in order, the ones before;
// the first may be any object below the root.
bool NamedBy(const GObject& object, const NamedTargetPath& path, const GObject& root) {
    const GObject* at = &object;
    for (auto name = path.rbegin(); name != path.rend(); ++name) {
        if (!at || at == &root || !Matches(*at, *name)) return false;
        at = at->parent();
    }
    return true;
}

struct Walk {
    const NamedTargetPath& path;
    const GObject& root;
    std::optional<NamedTarget> best;

    static int Rank(const NamedTarget& t) { return t.visible ? (t.touchable ? 2 : 1) : 0; }

    // shown: every parent is shown and the alpha down the tree is above 0; clip: the screen and every
    // clipping parent, in global pixels.
    void Children(const GComponent& parent, const engine::Affine2D& parentTransform, bool shown, float alpha,
                  const engine::Rect& clip) {
        const engine::Affine2D base = parentTransform * parent.ChildrenTransform();
        for (const auto& child : parent.children()) {
            const engine::Affine2D transform = base * child->LocalTransform();
            const bool childShown = shown && child->effectiveVisible();
            const float childAlpha = alpha * child->alpha();
            const engine::Rect visiblePart = Intersection(transform.Bounds(child->width(), child->height()), clip);
            if (NamedBy(*child, path, root)) Consider(*child, childShown && childAlpha > 0, visiblePart);
            if (const auto* component = dynamic_cast<const GComponent*>(child.get())) {
                const engine::Rect childClip =
                    component->clipsChildren() ? Intersection(clip, transform.Bounds(child->width(), child->height())) : clip;
                Children(*component, transform, childShown, childAlpha, childClip);
            }
        }
    }

    void Consider(const GObject& object, bool shown, const engine::Rect& visiblePart) {
        NamedTarget target;
        target.center = {visiblePart.x + visiblePart.width / 2, visiblePart.y + visiblePart.height / 2};
        target.visible = shown && visiblePart.width > 0 && visiblePart.height > 0;
        if (target.visible) {
            const GObject* hit = Stage::inst().HitTest({target.center.x, target.center.y});
            target.touchable = hit && (hit == &object || object.IsAncestorOf(hit));
        }
        // Later objects are drawn above earlier ones: an equal rank takes the later.
        if (!best || Rank(target) >= Rank(*best)) best = target;
    }
};

}  // namespace

std::optional<NamedTarget> UITargets::Find(const NamedTargetPath& path) {
    if (path.empty()) return std::nullopt;
    GRoot& root = GRoot::inst();
    const engine::Vector2 screen = root.screenSize();
    Walk walk{path, root, std::nullopt};
    walk.Children(root, root.GlobalTransform(), root.effectiveVisible(), root.alpha(),
                  engine::Rect{0, 0, screen.x, screen.y});
    return walk.best;
}

void UITargets::Register() {
    if (providerToken != 0) return;
    providerToken = plat::engine::NamedTargets::AddProvider(plat::engine::NamedTargets::UILayer, "UI", Find);
}

void UITargets::Unregister() {
    if (providerToken == 0) return;
    plat::engine::NamedTargets::RemoveProvider(providerToken);
    providerToken = 0;
}

}  // namespace plat::toolkit
