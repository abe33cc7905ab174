#pragma once
// A skeleton as its description gives it: parts in their setup pose and named animations. Shared, read-only,
// by every SkeletonAnimation made from it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/AnimationData.h"
#include "platform/skeleton/PartData.h"

namespace plat::skeleton {

struct SkeletonData {
    std::string name;
    std::vector<PartData> parts;
    std::vector<AnimationData> animations;

    const AnimationData* FindAnimation(std::string_view animationName) const;
    int FindPart(std::string_view partName) const;  // -1 when there is none
};

}  // namespace plat::skeleton
