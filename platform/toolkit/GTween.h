#pragma once
// The toolkit's tweens: UI object tweens and transitions, on the tween engine. GRoot::Advance advances the
// tween engine once per frame with game time (the UI step of the frame), so the game's own tweens of the
// engine advance there too. Tweens of a disposed object are ended without their completion callbacks.
// The GTweener a call returns is for configuring the tween at once: it is freed after the tween ends, so
// code that wants to end a tween later does so through Kill by target or by key.
#include <memory>

#include "platform/toolkit/GTweener.h"

namespace plat::toolkit {

class GTween {
public:
    static GTweener& To(float start, float end, float duration);
    static GTweener& To(engine::Vector2 start, engine::Vector2 end, float duration);
    static GTweener& To(const std::array<float, 4>& start, const std::array<float, 4>& end, float duration);
    // A timer-like tween of no value: only its completion matters.
    static GTweener& DelayedCall(float delay);

    static bool IsTweening(const GObject* target);
    static bool IsTweening(const void* key);
    // Ends every tween of the target (or key); with complete, their end values and completions apply.
    static void Kill(const GObject* target, bool complete = false);
    static void KillByKey(const void* key, bool complete = false);
    // The toolkit's tweens running now.
    static int runningCount();

    // Advances the tween engine.
    static void Update(float dt);
    // Ends every tween of the engine without callbacks (tests, shutdown).
    static void Clear();
};

}  // namespace plat::toolkit
