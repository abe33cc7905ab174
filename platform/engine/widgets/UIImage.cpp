/*
 * Computes where a sprite lands inside its widget and reads the image's settings from JSON.
 */
#include "platform/engine/widgets/UIImage.h"

#include <algorithm>

#include "platform/engine/JsonProperties.h"

namespace plat::engine {

Rect UIImage::DrawnRect(const Rect& r) const {
    // Sprites without a positive size are turned away here, before their sides are used as
    // divisors.
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) return r;
    // The smaller ratio makes both sides fit: a 200 x 100 sprite in a 100 x 100 widget gets k =
    // 0.5 and is drawn 100 x 50, 25 from the bottom.
    const float k = std::min(r.width / sprite->rect.width, r.height / sprite->rect.height);
    const float w = sprite->rect.width * k, h = sprite->rect.height * k;
    return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

void UIImage::LoadProperties(const nlohmann::json& p) {
    JsonProperties::Read(p, "color", color);
    JsonProperties::Read(p, "preserveAspect", preserveAspect);
    JsonProperties::Read(p, "outlineColor", outlineColor);
    JsonProperties::Read(p, "outlineWidth", outlineWidth);
}

}  // namespace plat::engine
