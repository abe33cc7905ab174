#pragma once
#include <string>

#include "platform/engine/Affine2D.h"
#include "platform/engine/Color.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/PartShape.h"
#include "platform/skeleton/PartTransform.h"

namespace plat::skeleton {

// One part as it is to be drawn now. `world` maps the part's own units (its rectangle spans
// -width/2..width/2 and -height/2..height/2) into skeleton space, y up; the renderer places skeleton space
// under the scene object that shows it. `alpha` already includes the parents' alpha; `color.a` does not.
struct PartPose {
    const std::string* name = nullptr;
    const std::string* image = nullptr;
    const engine::Sprite* sprite = nullptr;  // an image part's image; null when there is none to draw
    PartShape shape = PartShape::Rectangle;
    engine::Color color;
    float width = 0.0f;
    float height = 0.0f;
    int parent = -1;
    PartTransform local;
    engine::Affine2D world;
    float alpha = 1.0f;
};

}  // namespace plat::skeleton
