#pragma once
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/PartShape.h"
#include "platform/skeleton/PartTransform.h"

namespace plat::skeleton {

// One drawn part of a skeleton as described, in its setup pose. Parts are listed parents first; the list
// order is also the draw order (later parts on top).
struct PartData {
    std::string name;
    int parent = -1;  // index of the parent part, -1 for a part at the skeleton's root
    PartShape shape = PartShape::Rectangle;
    std::string image;  // asset path of the image, for PartShape::Image
    // The image itself, as the reader's image resolver gave it; null without a resolver or when the image
    // cannot be had, and then the part draws nothing.
    std::shared_ptr<const engine::Sprite> sprite;
    engine::Color color;
    float width = 0.0f;   // size in skeleton units, centred on the part's origin
    float height = 0.0f;
    PartTransform setup;
    float alpha = 1.0f;
};

}  // namespace plat::skeleton
