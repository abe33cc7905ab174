/*
 * Flattens a component tree into RenderNodes, handing each to the visitor as soon as it is
 * computed. Transform, alpha and clip travel down the recursion as arguments, so siblings cannot
 * affect one another. The root supplies starting values but is not visited itself.
 */
#include "platform/toolkit/UIRenderWalk.h"

#include <algorithm>

#include "platform/toolkit/GComponent.h"

namespace plat::toolkit {
namespace {

void WalkChildren(const GComponent& parent, const engine::Affine2D& parentTransform, float parentAlpha,
                  const std::optional<engine::Rect>& parentClip, int depth,
                  const std::function<void(const RenderNode&)>& visit) {
    const engine::Affine2D childrenBase = parentTransform * parent.ChildrenTransform();
    for (const auto& child : parent.children()) {
        // Skipping here also drops the child's whole subtree.
        if (!child->effectiveVisible()) continue;
        RenderNode node;
        // A raw pointer: collected nodes must not outlive the objects they describe.
        node.object = child.get();
        node.kind = child->kind();
        node.transform = childrenBase * child->LocalTransform();
        node.alpha = parentAlpha * child->alpha();
        // A component's own clip limits its children, not itself, so its node carries the
        // parent's.
        node.clip = parentClip;
        node.depth = depth;
        visit(node);
        if (const auto* component = dynamic_cast<const GComponent*>(child.get())) {
            if (!component->clipsChildren()) {
                WalkChildren(*component, node.transform, node.alpha, parentClip, depth + 1, visit);
                continue;
            }
            // Built in one expression: an optimised build (-O3) otherwise warns of an uninitialised copy.
            const engine::Rect own = node.transform.Bounds(component->width(), component->height());
            // Nested clips only shrink: 0 to 100 met by 80 to 150 leaves 80 to 100.
            const std::optional<engine::Rect> clip{parentClip ? Intersection(*parentClip, own) : own};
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
