#pragma once
namespace plat::skeleton {

// A part's placement relative to its parent: position in skeleton units (y up), rotation in degrees
// counter-clockwise, then scale. Applied as scale, then rotation, then translation.
struct PartTransform {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    friend bool operator==(const PartTransform&, const PartTransform&) = default;
};

}  // namespace plat::skeleton
