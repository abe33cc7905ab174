#pragma once
#include <vector>

#include "platform/skeleton/Keyframe.h"
#include "platform/skeleton/TimelineProperty.h"

namespace plat::skeleton {

// The keys of one property of one part within an animation, in increasing time.
struct Timeline {
    int part = 0;
    TimelineProperty property = TimelineProperty::X;
    std::vector<Keyframe> keys;

    // Before the first key its value holds, after the last key the last value holds.
    float Evaluate(float time) const;
};

}  // namespace plat::skeleton
