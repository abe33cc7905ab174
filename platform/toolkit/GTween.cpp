#include "platform/toolkit/GTween.h"

#include <vector>

namespace plat::toolkit {
namespace {

std::vector<std::unique_ptr<GTweener>>& Tweens() {
    static std::vector<std::unique_ptr<GTweener>> tweens;
    return tweens;
}

}  // namespace

// GTween is a friend of GTweener; these helpers reach its fields through it.
GTweener& GTween::To(const std::array<float, 4>& start, const std::array<float, 4>& end, float duration) {
    auto tween = std::make_unique<GTweener>();
    tween->start_ = start;
    tween->end_ = end;
    tween->value_ = start;
    tween->duration_ = duration;
    Tweens().push_back(std::move(tween));
    return *Tweens().back();
}

GTweener& GTween::To(float start, float end, float duration) {
    return To({start, 0, 0, 0}, {end, 0, 0, 0}, duration);
}

GTweener& GTween::To(Vec2 start, Vec2 end, float duration) {
    return To({start.x, start.y, 0, 0}, {end.x, end.y, 0, 0}, duration);
}

GTweener& GTween::DelayedCall(float delay) { return To(0, 0, 0).SetDelay(delay); }

bool GTween::IsTweening(const GObject* target) {
    for (const auto& t : Tweens())
        if (!t->ended_ && t->hasTarget_ && t->target() == target) return true;
    return false;
}

bool GTween::IsTweening(const void* key) {
    for (const auto& t : Tweens())
        if (!t->ended_ && t->key_ == key) return true;
    return false;
}

void GTween::Kill(const GObject* target, bool complete) {
    if (!target) return;
    const std::size_t n = Tweens().size();
    for (std::size_t i = 0; i < n && i < Tweens().size(); ++i) {
        GTweener& t = *Tweens()[i];
        if (!t.ended_ && t.hasTarget_ && t.target() == target) t.Kill(complete);
    }
}

void GTween::KillByKey(const void* key, bool complete) {
    if (!key) return;
    const std::size_t n = Tweens().size();
    for (std::size_t i = 0; i < n && i < Tweens().size(); ++i) {
        GTweener& t = *Tweens()[i];
        if (!t.ended_ && t.key_ == key) t.Kill(complete);
    }
}

int GTween::runningCount() {
    int n = 0;
    for (const auto& t : Tweens())
        if (!t->ended_) ++n;
    return n;
}

void GTween::Update(float dt) {
    // Tweens started by callbacks during this update begin advancing on the next one.
    const std::size_t n = Tweens().size();
    for (std::size_t i = 0; i < n; ++i) Tweens()[i]->Advance(dt);
    std::erase_if(Tweens(), [](const std::unique_ptr<GTweener>& t) { return t->ended_; });
}

void GTween::Clear() { Tweens().clear(); }

}  // namespace plat::toolkit
