/*
 * Finds animations and parts by exact name in a linear scan that returns the first match; the
 * reader also uses it to refuse duplicate names.
 */
#include "platform/skeleton/SkeletonData.h"

namespace plat::skeleton {

const AnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& animation : animations)
        if (animation.name == animationName) return &animation;
    return nullptr;
}

int SkeletonData::FindPart(std::string_view partName) const {
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == partName) return static_cast<int>(i);
    return -1;
}

}  // namespace plat::skeleton
