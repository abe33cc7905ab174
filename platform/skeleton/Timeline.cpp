/*
 * Samples one property at a given time by finding the two keys around it and easing between them
 * with the earlier key's curve.
 */
#include "platform/skeleton/Timeline.h"

#include <algorithm>

#include "platform/tween/Easing.h"

namespace plat::skeleton {

float Timeline::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above leave a time strictly between the first and last key, so both `next` and
    // the key before it exist.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& to = *next;
    const Keyframe& from = *(next - 1);
    if (from.stepped) return from.value;
    const float span = to.time - from.time;
    const float progress = span > 0.0f ? (time - from.time) / span : 1.0f;
    // With a linear ease, keys 10 at 0 s and 20 at 0.5 s give 15 at 0.25 s.
    return from.value + (to.value - from.value) * tween::Easing::Evaluate(from.ease, progress);
}

}  // namespace plat::skeleton
