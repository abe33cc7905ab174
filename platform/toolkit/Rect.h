#pragma once
// An axis-aligned rectangle: top-left corner and size, in UI pixels.
namespace plat::toolkit {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace plat::toolkit
