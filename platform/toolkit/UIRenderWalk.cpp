#include "platform/toolkit/UIRenderWalk.h"

#include <algorithm>

#include "platform/toolkit/GComponent.h"

namespace plat::toolkit {
namespace {

engine::Rect GlobalBounds(const engine::Affine2D& m, float w, float h) {
    const engine::Vector2 corners[4] = {m.Apply({0, 0}), m.Apply({w, 0}), m.Apply({0, h}), m.Apply({w, h})};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const engine::Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void WalkChildren(const GComponent& parent, const engine::Affine2D& parentTransform, float parentAlpha,
                  const std::optional<engine::Rect>& parentClip, int depth,
                  const std::function<void(const RenderNode&)>& visit) {
    const engine::Affine2D childrenBase = parentTransform * parent.ChildrenTransform();
    for (const auto& child : parent.children()) {
        if (!child->effectiveVisible()) continue;
        RenderNode node;
        node.object = child.get();
        node.kind = child->kind();
        node.transform = childrenBase * child->LocalTransform();
        node.alpha = parentAlpha * child->alpha();
        node.clip = parentClip;
        node.depth = depth;
        visit(node);
        if (const auto* component = dynamic_cast<const GComponent*>(child.get())) {
            std::optional<engine::Rect> clip = parentClip;
            if (component->clipsChildren()) {
                const engine::Rect own = GlobalBounds(node.transform, component->width(), component->height());
                clip = clip ? Intersect(*clip, own) : own;
            }
            WalkChildren(*component, node.transform, node.alpha, clip, depth + 1, visit);
        }
    }
}

}  // namespace

void UIRenderWalk::Walk(const GComponent& root, const std::function<void(const RenderNode&)>& visit) {
    if (!root.effectiveVisible()) return;
    WalkChildren(root, root.GlobalTransform(), root.alpha(), std::nullopt, 0, visit);
}

std::vector<RenderNode> UIRenderWalk::Collect(const GComponent& root) {
    std::vector<RenderNode> nodes;
    Walk(root, [&](const RenderNode& n) { nodes.push_back(n); });
    return nodes;
}

}  // namespace plat::toolkit
