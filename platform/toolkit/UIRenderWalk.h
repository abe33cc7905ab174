#pragma once
// The renderer's read-only view of the UI: every visible object in drawing order (parents before children,
// children in child order), with its global transform (local pixels to screen pixels), its alpha multiplied
// down the tree and the clip rectangle that applies to it. The kind-specific data (texture reference, fill
// and grid of images and loaders, graph shapes and hosted scene objects, text and format of text fields,
// skeleton loaders) is read from the object itself through its kind's getters.
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Affine2D.h"
#include "platform/toolkit/ObjectKind.h"
#include "platform/engine/Rect.h"

namespace plat::toolkit {

class GObject;
class GComponent;

struct RenderNode {
    const GObject* object = nullptr;
    ObjectKind kind = ObjectKind::Component;
    engine::Affine2D transform;
    float alpha = 1;
    std::optional<engine::Rect> clip;  // screen pixels; nothing outside it is drawn
    int depth = 0;             // 0 for the root's children
};

class UIRenderWalk {
public:
    static void Walk(const GComponent& root, const std::function<void(const RenderNode&)>& visit);
    static std::vector<RenderNode> Collect(const GComponent& root);
};

}  // namespace plat::toolkit
