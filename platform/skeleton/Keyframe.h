#pragma once
#include "platform/tween/Ease.h"

namespace plat::skeleton {

// A value at a time; `ease` shapes the way to the next key, and a stepped key holds until the next one.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    bool stepped = false;
    tween::Ease ease = tween::Ease::Linear;
};

}  // namespace plat::skeleton
