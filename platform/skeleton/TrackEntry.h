#pragma once
#include <string>

namespace plat::skeleton {

// What a track plays; listeners of the completion event get a copy, so they may change the track freely.
struct TrackEntry {
    std::string animation;  // the animation's name
    int track = 0;
    bool loop = false;
    float duration = 0.0f;
    float trackTime = 0.0f;  // seconds since the entry began (time-scaled)
};

}  // namespace plat::skeleton
