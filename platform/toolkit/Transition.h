#pragma once
// A timeline of a component: keyframes that set or tween properties of the component or its children
// (position, size, alpha, scale, rotation, visibility), with labels at which hooks run. Play runs it once
// (or a number of times) and then its completion callback. It runs on the toolkit's tween service, keyed by
// the owner, so disposing the owner ends it without callbacks.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/PackageDescription.h"

namespace plat::toolkit {

class GComponent;
class GObject;
class GTweener;

class Transition : public std::enable_shared_from_this<Transition> {
public:
    using Callback = std::function<void()>;

    Transition(GComponent& owner, TransitionDesc desc);
    ~Transition();

    const std::string& name() const { return desc_.name; }
    bool playing() const { return playing_; }
    bool autoPlay() const { return desc_.autoPlay; }
    // Length of one run in seconds: the end of the last keyframe.
    float totalDuration() const { return totalDuration_; }

    // times < 0 plays forever. Playing again restarts from the beginning (the previous run ends silently).
    void Play(Callback onComplete = nullptr, int times = 1, float delay = 0);
    // Ends the run; with setToComplete every keyframe's end value is applied; with processCallback the
    // completion callback runs.
    void Stop(bool setToComplete = true, bool processCallback = false);

    // Runs the callback each time playback reaches a keyframe carrying the label. A label that no keyframe
    // carries writes an error to the engine log, so a misspelt hook shows instead of silently never firing.
    void SetHook(const std::string& label, Callback callback);
    void ClearHooks();
    std::vector<std::string> labels() const;

    // Called by the owner's disposal and destruction.
    void OnOwnerDisposed();
    void OnOwnerDestroyed();

private:
    void Advance(float elapsed);
    void ApplyItem(const TransitionItemDesc& item, float progress);
    GObject* ResolveTarget(const TransitionItemDesc& item);
    void FinishRun();

    GComponent* owner_;  // null once the owner is destroyed
    TransitionDesc desc_;
    float totalDuration_ = 0;
    std::map<std::string, Callback> hooks_;
    Callback onComplete_;
    bool playing_ = false;
    int remaining_ = 0;
    float elapsed_ = 0;
    float delay_ = 0;
    std::vector<bool> started_;
    std::vector<bool> finished_;
    int runId_ = 0;
};

}  // namespace plat::toolkit
