/*
 * Turns queued pointer actions into touch and click events on the objects under the pointer.
 * QueuePointer stores an action, and ProcessEvents later passes each one to DispatchPointer in
 * order of arrival. A press fixes the chain of objects that hears the following moves and the
 * release, wherever the pointer goes. The chain holds weak pointers, because listeners may free
 * objects between or during events.
 */
#include "platform/toolkit/Stage.h"

#include <algorithm>
#include <memory>

#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GRoot.h"

namespace plat::toolkit {
namespace {

// The target and its ancestors up to (not including) the root, deepest first.
std::vector<std::weak_ptr<GObject>> ChainOf(GObject* target) {
    std::vector<std::weak_ptr<GObject>> chain;
    const GObject* root = &GRoot::inst();
    // A null target gives an empty chain, so a press on empty space raises nothing on any object.
    for (GObject* o = target; o && o != root; o = o->parent()) chain.push_back(o->weak_from_this());
    return chain;
}

// Calls the chosen event on each object from the deepest outwards. One context serves the whole
// walk, so a listener that stops propagation keeps the event from the remaining ancestors. Objects
// that are gone or disposed are skipped, but their ancestors still hear it.
void RaiseOnChain(const std::vector<std::weak_ptr<GObject>>& chain, EventListener GObject::*event,
                  engine::Vector2 position) {
    EventContext context;
    context.position = position;
    for (const auto& weak : chain) {
        const auto object = weak.lock();
        if (!object || object->isDisposed()) continue;
        context.sender = object.get();
        (object.get()->*event).Call(context);
        if (context.propagationStopped) break;
    }
}

}  // namespace

Stage& Stage::inst() {
    static Stage stage;
    return stage;
}

void Stage::QueuePointer(PointerAction action, engine::Vector2 position) { queue_.emplace_back(action, position); }

void Stage::ProcessEvents() {
    while (!queue_.empty()) {
        // Copied and removed before the dispatch, so listeners may queue more actions; those are
        // handled in this same loop.
        const auto [action, position] = queue_.front();
        queue_.pop_front();
        DispatchPointer(action, position);
    }
}

// Hitting only the root counts as hitting nothing, as does a position that cannot be converted to
// the root's coordinates.
GObject* Stage::HitTest(engine::Vector2 global) const {
    GRoot& root = GRoot::inst();
    engine::Vector2 local;
    if (!root.ParentToLocal(global, local)) return nullptr;
    GObject* hit = root.HitTest(local);
    return hit == &root ? nullptr : hit;
}

GObject* Stage::touchTarget() const { return HitTest(touchPosition()); }

void Stage::DispatchPointer(PointerAction action, engine::Vector2 position) {
    pointer_ = position;
    EventContext stageContext;
    stageContext.position = position;
    switch (action) {
        case PointerAction::Down: {
            down_ = true;
            clickCancelled_ = false;
            // Settled before any listener runs, so what onTouchBegin changes on the stage does not
            // alter who receives this press.
            pressChain_ = ChainOf(HitTest(position));
            onTouchBegin.Call(stageContext);
            RaiseOnChain(pressChain_, &GObject::onTouchBegin, position);
            break;
        }
        case PointerAction::Move:
            // A move without a press only updates pointer_; there are no hover events here.
            if (down_) RaiseOnChain(pressChain_, &GObject::onTouchMove, position);
            break;
        case PointerAction::Up: {
            // A release without a press is dropped entirely, including the stage's own onTouchEnd
            // and onClick.
            if (!down_) break;
            down_ = false;
            // Moved to a local so that the walk below does not depend on pressChain_, which
            // listeners could cause to change.
            const auto chain = std::move(pressChain_);
            pressChain_.clear();
            RaiseOnChain(chain, &GObject::onTouchEnd, position);
            // Read after the touch-end listeners, so a cancellation made by one of them still
            // takes effect.
            if (!clickCancelled_) {
                // The click goes to the pressed objects that the release is still over.
                GObject* hitOnRelease = HitTest(position);
                // Click listeners may dispose and free objects (closing a view); hold what is compared below.
                const std::shared_ptr<GObject> releasedKeep = hitOnRelease ? hitOnRelease->weak_from_this().lock() : nullptr;
                GObject* releasedOn = releasedKeep.get();
                EventContext context;
                context.position = position;
                for (std::size_t i = 0; i < chain.size(); ++i) {
                    const auto object = chain[i].lock();
                    // Tested again for each object, since the click listener of a deeper one may
                    // have removed or disposed it.
                    if (!object || object->isDisposed() || !object->onStage()) continue;
                    // With a press on a label in a button and a release on the icon of the same
                    // button, the label is skipped, while the button and its ancestors are
                    // clicked.
                    if (releasedOn != object.get() && !object->IsAncestorOf(releasedOn)) continue;
                    context.sender = object.get();
                    // The button handles the click itself before its listeners are called.
                    if (auto* button = dynamic_cast<GButton*>(object.get())) button->HandleClick();
                    object->onClick.Call(context);
                    // A list hears the click of its direct child as a click on that item.
                    if (i + 1 < chain.size()) {
                        // The parent is compared again because a click listener may have moved the
                        // object out of the list since the press.
                        if (const auto parent = chain[i + 1].lock())
                            if (auto* list = dynamic_cast<GList*>(parent.get()); list && object->parent() == list)
                                list->HandleItemClick(*object, context);
                    }
                    // Comes after the list has been told, so a listener on an item that stops
                    // propagation does not hide the click from the list.
                    if (context.propagationStopped) break;
                }
            }
            // On release the stage's listeners come after those of the objects; on a press they
            // come first.
            onTouchEnd.Call(stageContext);
            onClick.Call(stageContext);
            break;
        }
    }
}

// Drops pending actions, the current press and the stage's listeners. The last position in
// pointer_ is kept.
void Stage::Reset() {
    queue_.clear();
    pressChain_.clear();
    down_ = false;
    clickCancelled_ = false;
    onClick.Clear();
    onTouchBegin.Clear();
    onTouchEnd.Clear();
    pointerSource_ = nullptr;
}

}  // namespace plat::toolkit
