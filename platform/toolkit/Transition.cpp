/*
 * Plays a list of timed keyframes on a single linear tween whose value is the elapsed time in
 * seconds. Each tween update goes to Advance, which runs label hooks and applies keyframes; the
 * tween's end goes to FinishRun, which repeats or completes. Play, Stop and the disposal of the
 * owner each raise runId_, and work begun under an older id gives up when it sees the change.
 * Hooks and completion callbacks may therefore call back into the transition.
 */
#include "platform/toolkit/Transition.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GTween.h"

namespace plat::toolkit {

Transition::Transition(GComponent& owner, TransitionDesc desc) : owner_(&owner), desc_(std::move(desc)) {
    // Playback walks the keyframes in time order; equal times keep their description order.
    std::stable_sort(desc_.items.begin(), desc_.items.end(),
                     [](const TransitionItemDesc& a, const TransitionItemDesc& b) { return a.time < b.time; });
    // The longest end counts, not the last start: items at 0 lasting 3 and at 2 lasting 0.5 give 3
    // seconds.
    for (const auto& item : desc_.items) totalDuration_ = std::max(totalDuration_, item.time + item.duration);
    started_.assign(desc_.items.size(), false);
    finished_.assign(desc_.items.size(), false);
}

// The tween is keyed by this raw address, so it must not outlive the object.
Transition::~Transition() { GTween::KillByKey(this, false); }

std::vector<std::string> Transition::labels() const {
    std::vector<std::string> out;
    for (const auto& item : desc_.items)
        if (!item.label.empty() && std::find(out.begin(), out.end(), item.label) == out.end()) out.push_back(item.label);
    return out;
}

// An unknown label is only reported; the callback is stored all the same.
void Transition::SetHook(const std::string& label, Callback callback) {
    const auto all = labels();
    if (std::find(all.begin(), all.end(), label) == all.end())
        plat::engine::Debug::LogError("transition '" + desc_.name + "' has no label '" + label + "'");
    hooks_[label] = std::move(callback);
}

void Transition::ClearHooks() { hooks_.clear(); }

void Transition::Play(Callback onComplete, int times, float delay) {
    if (!owner_ || owner_->isDisposed()) return;
    GTween::KillByKey(this, false);
    onComplete_ = std::move(onComplete);
    // Zero counts as one run; a negative number is kept and means forever.
    remaining_ = times == 0 ? 1 : times;
    delay_ = delay;
    playing_ = true;
    const int run = ++runId_;
    started_.assign(desc_.items.size(), false);
    finished_.assign(desc_.items.size(), false);
    elapsed_ = 0;
    // The tween holds the transition weakly and so does not keep it alive. The transition must be
    // owned by a shared_ptr, or this pointer is empty and the tween's callbacks do nothing.
    std::weak_ptr<Transition> weak = weak_from_this();
    GTween::To(0, totalDuration_, totalDuration_)
        .SetEase(EaseType::Linear)
        .SetDelay(delay)
        .SetKey(this)
        .SetTarget(owner_->shared_from_this())
        .OnUpdate([weak, run](GTweener& t) {
            if (auto self = weak.lock(); self && self->runId_ == run) self->Advance(t.floatValue());
        })
        .OnComplete([weak, run](GTweener&) {
            if (auto self = weak.lock(); self && self->runId_ == run) self->FinishRun();
        });
}

void Transition::Stop(bool setToComplete, bool processCallback) {
    if (!playing_) return;
    ++runId_;
    GTween::KillByKey(this, false);
    playing_ = false;
    if (setToComplete) {
        // Keyframes not yet finished jump to their end values in time order, so the latest one
        // wins where several set the same property. Their hooks are not run.
        for (std::size_t i = 0; i < desc_.items.size(); ++i)
            if (!finished_[i]) ApplyItem(desc_.items[i], 1.0f);
    }
    // The member is emptied before the call, so a callback that plays the transition again can
    // store a new one.
    Callback done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (processCallback && done) plat::engine::GuardCallback(done);
}

// Ends playback without applying end values or calling anything, and drops the callbacks together
// with whatever they captured.
void Transition::OnOwnerDisposed() {
    ++runId_;
    GTween::KillByKey(this, false);
    playing_ = false;
    onComplete_ = nullptr;
    hooks_.clear();
}

void Transition::OnOwnerDestroyed() {
    OnOwnerDisposed();
    owner_ = nullptr;
}

void Transition::Advance(float elapsed) {
    elapsed_ = elapsed;
    const int run = runId_;
    for (std::size_t i = 0; i < desc_.items.size(); ++i) {
        const TransitionItemDesc& item = desc_.items[i];
        if (!started_[i]) {
            // The small tolerance lets a keyframe start when rounding leaves the elapsed time just
            // short of it.
            if (elapsed + 1e-6f < item.time) break;  // items are in time order
            started_[i] = true;
            if (!item.label.empty()) {
                const auto hook = hooks_.find(item.label);
                if (hook != hooks_.end() && hook->second) {
                    // A copy is called because the hook may replace or clear the entry in hooks_
                    // while it runs.
                    const Callback callback = hook->second;
                    plat::engine::GuardCallback(callback);
                    if (runId_ != run) return;  // the hook stopped or restarted the transition
                }
            }
        }
        if (!finished_[i]) {
            // A keyframe at 0.5 lasting 2 has progress 0.5 when 1.5 seconds have elapsed. One
            // without a duration is complete as soon as it is reached.
            const float progress = item.duration > 0 ? std::min((elapsed - item.time) / item.duration, 1.0f) : 1.0f;
            ApplyItem(item, progress);
            if (progress >= 1.0f) finished_[i] = true;
        }
    }
}

void Transition::FinishRun() {
    // A last step at the full duration brings every keyframe to its end, even if the last update
    // fell short of it.
    Advance(totalDuration_);
    if (!playing_) return;
    // With times 3 the count goes to 2, then 1, then 0, which makes three runs. The callback is
    // set aside because Play overwrites it, and the delay applies only before the first run.
    if (remaining_ < 0 || --remaining_ > 0) {
        Callback keep = std::move(onComplete_);
        Play(std::move(keep), remaining_ < 0 ? -1 : remaining_, 0);
        return;
    }
    playing_ = false;
    Callback done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) plat::engine::GuardCallback(done);
}

// An empty target name means the owner itself. An unknown name gives null, and ApplyItem then
// skips the keyframe.
GObject* Transition::ResolveTarget(const TransitionItemDesc& item) {
    if (!owner_) return nullptr;
    if (item.target.empty()) return owner_;
    return owner_->GetChild(item.target).get();
}

void Transition::ApplyItem(const TransitionItemDesc& item, float progress) {
    if (item.type == TransitionItemDesc::Type::Hook) return;
    GObject* target = ResolveTarget(item);
    if (!target || target->isDisposed()) return;
    const float k = Ease(item.ease, progress);
    // From 100 to 300 with an eased factor of 0.25 this gives 150. Alpha and rotation use only
    // this first value; visibility ignores progress and takes its end value at once.
    const float a = item.start[0] + (item.end[0] - item.start[0]) * k;
    const float b = item.start[1] + (item.end[1] - item.start[1]) * k;
    switch (item.type) {
        case TransitionItemDesc::Type::XY: target->SetXY(a, b); break;
        case TransitionItemDesc::Type::Size: target->SetSize(a, b); break;
        case TransitionItemDesc::Type::Alpha: target->SetAlpha(a); break;
        case TransitionItemDesc::Type::Scale: target->SetScale(a, b); break;
        case TransitionItemDesc::Type::Rotation: target->SetRotation(a); break;
        case TransitionItemDesc::Type::Visible: target->SetVisible(item.end[0] != 0); break;
        case TransitionItemDesc::Type::Hook: break;
    }
}

}  // namespace plat::toolkit
