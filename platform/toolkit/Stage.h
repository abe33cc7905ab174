#pragma once
// Pointer input of the UI. The backend queues pointer events; the UI step of the frame dispatches them:
// a press raises onTouchBegin on the object under the pointer and its ancestors, moves raise onTouchMove on
// that same chain, a release raises onTouchEnd there and then a click on the objects under both the press
// and the release, deepest first (buttons change state before their click listeners run). The stage's own
// onClick is raised for every release, wherever it is (the "tap anywhere" event).
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/toolkit/EventListener.h"
#include "platform/engine/Vector2.h"

namespace plat::toolkit {

class GObject;

class Stage {
public:
    static Stage& inst();

    enum class PointerAction { Down, Move, Up };

    // Backend side: positions are global (screen) pixels, y down.
    void QueuePointer(PointerAction action, engine::Vector2 position);
    // Dispatches the queued events (GRoot::Advance calls it).
    void ProcessEvents();
    // Dispatches one event at once (tests and the queue).
    void DispatchPointer(PointerAction action, engine::Vector2 position);

    engine::Vector2 touchPosition() const { return pointerSource_ ? pointerSource_() : pointer_; }
    bool touchDown() const { return down_; }
    // The UI object under the pointer now (null when only the stage is there).
    GObject* touchTarget() const;
    // Whether a UI object other than the stage is under the pointer.
    bool isTouchOnUI() const { return touchTarget() != nullptr; }
    // The object under a global point, or null.
    GObject* HitTest(engine::Vector2 global) const;

    // Where the pointer is now, when something other than the dispatched events knows better (the engine's
    // input, read before the UI step of the frame has dispatched this frame's events).
    void SetPointerSource(std::function<engine::Vector2()> source) { pointerSource_ = std::move(source); }

    // Stops the click of the current press (a list that started scrolling calls it).
    void CancelClick() { clickCancelled_ = true; }

    EventListener onClick;
    EventListener onTouchBegin;
    EventListener onTouchEnd;

    // Forgets queued events, the press and the listeners (tests).
    void Reset();

private:
    std::deque<std::pair<PointerAction, engine::Vector2>> queue_;
    std::function<engine::Vector2()> pointerSource_;
    engine::Vector2 pointer_;
    bool down_ = false;
    bool clickCancelled_ = false;
    std::vector<std::weak_ptr<GObject>> pressChain_;
};

}  // namespace plat::toolkit
