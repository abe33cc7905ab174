#pragma once
#include "platform/tween/Ease.h"

namespace plat::tween {

// What TweenManager::Init starts with. The capacities are how many tweens and sequences the manager keeps
// room for before it has to grow; growing works but costs an allocation in the middle of a frame.
struct TweenSettings {
    Ease defaultEase = Ease::OutQuad;
    int tweenCapacity = 200;
    int sequenceCapacity = 50;
};

}  // namespace plat::tween
