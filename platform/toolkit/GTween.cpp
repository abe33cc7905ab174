/*
 * Creates tweeners, starts them on the tween engine and finds them again by key. To is the base of
 * the other creators, and it records a weak reference in a shared list that key lookups and the
 * running count read through Running. Lookups by target bypass that list and ask the engine.
 */
#include "platform/toolkit/GTween.h"

#include <vector>

#include "platform/toolkit/GObject.h"
#include "platform/tween/TweenManager.h"

namespace plat::toolkit {
namespace {

// The toolkit's tweens still alive, for lookups by key; each is owned by its engine tween.
std::vector<std::weak_ptr<GTweener>>& Live() {
    static std::vector<std::weak_ptr<GTweener>> live;
    return live;
}

std::vector<std::shared_ptr<GTweener>> Running() {
    // Ended tweens leave the list here, on the next lookup, rather than at the moment they end.
    std::erase_if(Live(), [](const std::weak_ptr<GTweener>& w) {
        const auto t = w.lock();
        return !t || !t->active();
    });
    // Strong references in a separate vector let KillByKey loop safely while a completion callback
    // starts new tweens, which changes the live list.
    std::vector<std::shared_ptr<GTweener>> out;
    for (const auto& w : Live())
        if (auto t = w.lock()) out.push_back(std::move(t));
    return out;
}

}  // namespace

GTweener& GTween::To(const std::array<float, 4>& start, const std::array<float, 4>& end, float duration) {
    auto tween = std::make_shared<GTweener>();
    tween->start_ = start;
    tween->end_ = end;
    tween->value_ = start;
    // Start takes shared and weak pointers to the tweener, so a shared_ptr must already own it.
    tween->Start(duration);
    Live().push_back(tween);
    return *tween;  // kept alive by the engine tween's callbacks
}

GTweener& GTween::To(float start, float end, float duration) {
    return To({start, 0, 0, 0}, {end, 0, 0, 0}, duration);
}

GTweener& GTween::To(engine::Vector2 start, engine::Vector2 end, float duration) {
    return To({start.x, start.y, 0, 0}, {end.x, end.y, 0, 0}, duration);
}

GTweener& GTween::DelayedCall(float delay) { return To(0, 0, 0).SetDelay(delay); }

bool GTween::IsTweening(const GObject* target) {
    return target && plat::tween::TweenManager::IsTweening(target->tweenTarget());
}

bool GTween::IsTweening(const void* key) {
    for (const auto& t : Running())
        if (t->key() == key) return true;
    return false;
}

void GTween::Kill(const GObject* target, bool complete) {
    if (target) plat::tween::TweenManager::Kill(target->tweenTarget(), complete);
}

void GTween::KillByKey(const void* key, bool complete) {
    // Null is the key of every tween that was never given one, so a null key would end all of
    // those.
    if (!key) return;
    for (const auto& t : Running())
        if (t->key() == key) t->Kill(complete);
}

int GTween::runningCount() { return static_cast<int>(Running().size()); }

void GTween::Update(float dt) { plat::tween::TweenManager::Update(dt); }

void GTween::Clear() {
    plat::tween::TweenManager::KillAll(false);
    Live().clear();
}

}  // namespace plat::toolkit
