#pragma once
namespace plat::skeleton {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct PartColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend bool operator==(const PartColor&, const PartColor&) = default;
};

}  // namespace plat::skeleton
