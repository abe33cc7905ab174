#pragma once
// The toolkit's tween service: UI object tweens and transitions run on it. Advanced once per frame with game
// time by GRoot::Advance. Tweens of a disposed object are ended without their completion callbacks.
#include <memory>

#include "platform/toolkit/GTweener.h"

namespace plat::toolkit {

class GTween {
public:
    static GTweener& To(float start, float end, float duration);
    static GTweener& To(Vec2 start, Vec2 end, float duration);
    static GTweener& To(const std::array<float, 4>& start, const std::array<float, 4>& end, float duration);
    // A timer-like tween of no value: only its completion matters.
    static GTweener& DelayedCall(float delay);

    static bool IsTweening(const GObject* target);
    static bool IsTweening(const void* key);
    // Ends every tween of the target (or key); with complete, their end values and completions apply.
    static void Kill(const GObject* target, bool complete = false);
    static void KillByKey(const void* key, bool complete = false);
    static int runningCount();

    static void Update(float dt);
    // Drops every tween without callbacks (tests, shutdown).
    static void Clear();
};

}  // namespace plat::toolkit
