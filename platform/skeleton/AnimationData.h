#pragma once
#include <string>
#include <vector>

#include "platform/skeleton/Timeline.h"

namespace plat::skeleton {

// A named animation of fixed length: the keyed timelines of the parts it moves.
struct AnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<Timeline> timelines;
};

}  // namespace plat::skeleton
