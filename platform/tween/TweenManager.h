#pragma once
// The tween engine: makes tweens and sequences and advances them all once per frame on game time. Everything
// runs on the main thread. Callbacks (start, update, completion, sequence callbacks) and the setters that
// tweens write through run under the engine's callback guard, so one that throws is logged and the others
// go on; a tween whose setter throws keeps running.
//
//   TweenManager::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f)
//       .SetEase(Ease::Linear).OnComplete([] { ... });
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/tween/Sequence.h"
#include "platform/tween/SplinePath.h"
#include "platform/tween/TargetId.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenSettings.h"

namespace plat::tween {

namespace detail {
struct TweenRecord;
}

class TweenManager {
public:
    // Starts over with the given settings: every tween and sequence is dropped without callbacks.
    static void Init();
    static void Init(const TweenSettings& settings);
    // Room for this many tweens and sequences at once; the manager grows past it when it has to.
    static void SetCapacity(int tweens, int sequences);
    static int TweenCapacity();
    static int SequenceCapacity();
    static const TweenSettings& Settings();

    // Advances every running tween and sequence by the frame's game time. Tweens made during an update
    // start with the next one.
    static void Update(double deltaSeconds);

    // A tween from the value the getter reads when the tween starts (after its delay) to `to`.
    template <class T, class Getter, class Setter>
    static Tween To(Getter&& getter, Setter&& setter, T to, float duration) {
        return Create(std::make_unique<ValueDriver<T>>(std::function<T()>(std::forward<Getter>(getter)),
                                                       std::function<void(const T&)>(std::forward<Setter>(setter)),
                                                       std::nullopt, std::move(to)),
                      duration);
    }
    // A tween between two fixed values.
    template <class T, class Setter>
    static Tween FromTo(Setter&& setter, T from, T to, float duration) {
        return Create(std::make_unique<ValueDriver<T>>(std::function<T()>(),
                                                       std::function<void(const T&)>(std::forward<Setter>(setter)),
                                                       std::optional<T>(std::move(from)), std::move(to)),
                      duration);
    }
    // Moves a position along the path from its first point to its last at constant speed.
    static Tween ToPath(std::shared_ptr<const SplinePath> path, std::function<void(const engine::Vector3&)> setter,
                        float duration);
    static Sequence CreateSequence();

    // Ends every tween and sequence made for the target (tweens inside sequences too); returns how many.
    // Without complete they end silently, so an object being disposed gets no completion callbacks.
    static int Kill(TargetId target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(TargetId target);
    // Tweens and sequences alive now (tweens inside sequences count as tweens).
    static int ActiveTweens();
    static int ActiveSequences();

private:
    friend class Tween;
    friend class Sequence;
    static Tween Create(std::unique_ptr<TweenDriver> driver, float duration);
    static detail::TweenRecord* Find(std::uint32_t slot, std::uint32_t generation);
    static void KillRecord(std::uint32_t slot, bool complete);
    static void AddToSequence(std::uint32_t sequenceSlot, Tween tween, double at, bool append);
    static void AddCallbackToSequence(std::uint32_t sequenceSlot, std::function<void()> callback, double at,
                                      bool append);
    static void CheckTimingEditable(const detail::TweenRecord& record);
};

}  // namespace plat::tween
