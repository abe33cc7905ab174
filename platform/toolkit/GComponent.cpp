/*
 * Owns an ordered list of children together with controllers and transitions, and keeps each
 * child's parent pointer in agreement with that list. Adding, removing and reordering end in
 * HandleChildrenChanged, which runs once the list and the pointers are consistent. Controller
 * changes fan out to the direct children, while hit tests walk them from top to bottom. Disposal
 * tears the tree down from this component towards its children.
 */
#include "platform/toolkit/GComponent.h"

#include <algorithm>

#include "platform/engine/Exceptions.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/Gear.h"
#include "platform/toolkit/Transition.h"

namespace plat::toolkit {

GComponent::GComponent() = default;

GComponent::~GComponent() {
    // Children are shared and may outlive this component, so their raw parent pointers must not be
    // left dangling. They are detached here, not disposed.
    for (auto& child : children_) child->parent_ = nullptr;
    // Screens may keep a controller or transition longer than the component itself.
    for (auto& c : controllers_) c->parent_ = nullptr;
    for (auto& t : transitions_) t->OnOwnerDestroyed();
}

GObject& GComponent::AddChild(const std::shared_ptr<GObject>& child) { return AddChildAt(child, numChildren()); }

GObject& GComponent::AddChildAt(const std::shared_ptr<GObject>& child, int index) {
    if (!child) throw plat::engine::ArgumentNullException("AddChildAt: null child");
    if (index < 0) throw plat::engine::ArgumentOutOfRangeException("AddChildAt: negative index");
    // Rejecting ancestors keeps the tree free of cycles, which would make walks up or down it
    // endless and keep the objects alive through each other.
    if (child.get() == this || child->IsAncestorOf(this))
        throw plat::engine::ArgumentException("AddChildAt: a component cannot contain itself");
    // For an existing child this is only a move. With 3 children, AddChild passes index 3, which
    // SetChildIndex caps at 2, so the child goes to the top.
    if (child->parent_ == this) {
        SetChildIndex(*child, index);
        return *child;
    }
    const std::shared_ptr<GObject> keep = child;  // removal from the old parent must not free it
    if (child->parent_) child->parent_->RemoveChild(*child);
    // Capped only after the old parent has let go, against the count at that moment: with 3
    // children, index 10 becomes 3 and appends.
    index = std::min(index, numChildren());
    children_.insert(children_.begin() + index, keep);
    keep->parent_ = this;
    HandleChildrenChanged();
    return *keep;
}

void GComponent::RemoveChild(GObject& child, bool dispose) {
    // An object that is not a child gives -1 and is silently ignored, whereas RemoveChildAt throws
    // for a bad index.
    const int index = GetChildIndex(child);
    if (index >= 0) RemoveChildAt(index, dispose);
}

std::shared_ptr<GObject> GComponent::RemoveChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren())
        throw plat::engine::ArgumentOutOfRangeException("RemoveChildAt: no child " + std::to_string(index));
    // This copy keeps the child alive after the erase, through the hook and the optional Dispose,
    // and is what the caller receives.
    std::shared_ptr<GObject> child = children_[static_cast<std::size_t>(index)];
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    HandleChildrenChanged();
    if (dispose) child->Dispose();
    return child;
}

// Removes from the end, so no remaining child shifts, and runs HandleChildrenChanged once per
// child.
void GComponent::RemoveChildren(bool dispose) {
    while (!children_.empty()) RemoveChildAt(numChildren() - 1, dispose);
}

std::shared_ptr<GObject> GComponent::GetChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Searches direct children only, not deeper levels.
std::shared_ptr<GObject> GComponent::GetChild(const std::string& childName) const {
    for (const auto& child : children_)
        if (child->name == childName) return child;
    return nullptr;
}

int GComponent::GetChildIndex(const GObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    return -1;
}

void GComponent::SetChildIndex(GObject& child, int index) {
    const int old = GetChildIndex(child);
    if (old < 0) throw plat::engine::ArgumentException("SetChildIndex: not a child");
    // The index is the child's final position, counted after its removal: moving A to 2 in A B C D
    // gives B C D, then B C A D.
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == old) return;
    // Holds a reference while the child is out of the list, since the erase may drop the last one.
    std::shared_ptr<GObject> keep = children_[static_cast<std::size_t>(old)];
    children_.erase(children_.begin() + old);
    children_.insert(children_.begin() + index, keep);
    HandleChildrenChanged();
}

std::shared_ptr<Controller> GComponent::GetController(const std::string& controllerName) const {
    for (const auto& c : controllers_)
        if (c->name == controllerName) return c;
    return nullptr;
}

std::shared_ptr<Controller> GComponent::GetControllerAt(int index) const {
    if (index < 0 || index >= static_cast<int>(controllers_.size())) return nullptr;
    return controllers_[static_cast<std::size_t>(index)];
}

// The controller must not be null, as it is dereferenced at once. The back pointer set here is
// cleared again by Dispose or the destructor.
void GComponent::AddController(const std::shared_ptr<Controller>& controller) {
    controller->parent_ = this;
    controllers_.push_back(controller);
}

void GComponent::ApplyController(Controller& controller) {
    // Gears and buttons may change the child list while they react; the copy keeps the loop valid
    // and its children alive.
    const auto snapshot = children_;
    for (const auto& child : snapshot) {
        for (int type = 0; type < 3; ++type) {
            Gear* gear = child->GetGear(type);
            if (gear && gear->controller() == &controller) gear->Apply();
        }
        // Runs after the child's own gears, so a button reacts with its gears already on the new
        // page.
        if (auto* button = dynamic_cast<GButton*>(child.get())) button->HandleControllerChanged(controller);
    }
}

std::shared_ptr<Transition> GComponent::GetTransition(const std::string& transitionName) const {
    for (const auto& t : transitions_)
        if (t->name() == transitionName) return t;
    return nullptr;
}

std::shared_ptr<Transition> GComponent::GetTransitionAt(int index) const {
    if (index < 0 || index >= static_cast<int>(transitions_.size())) return nullptr;
    return transitions_[static_cast<std::size_t>(index)];
}

void GComponent::AddTransition(const std::shared_ptr<Transition>& transition) { transitions_.push_back(transition); }

GObject* GComponent::HitTest(engine::Vector2 local) {
    if (!effectiveVisible() || !touchable()) return nullptr;
    const bool inside = LocalBounds().Contains(local);
    // Without clipping, a point outside the bounds goes on to the children, which may stick out of
    // the component.
    if (clipsChildren() && !inside) return nullptr;
    // Children lie in scrolled content: with a scroll of (0, 50), a touch at local (10, 20) is
    // tested at (10, 70).
    const engine::Vector2 content{local.x + scrollPosition().x, local.y + scrollPosition().y};
    // Goes backwards because the last child is drawn on top and must get the touch first.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        GObject& child = **it;
        if (!child.effectiveVisible() || !child.touchable()) continue;
        engine::Vector2 childLocal;
        if (!child.ParentToLocal(content, childLocal)) continue;
        if (GObject* hit = child.HitTest(childLocal)) return hit;
    }
    // Reached when no child was hit; null lets the caller try whatever lies below.
    return opaque_ && inside ? this : nullptr;
}

void GComponent::Dispose() {
    if (isDisposed()) return;
    // Detaching or clearing may release the last outside reference, so this one keeps the object
    // alive until the function returns.
    const std::shared_ptr<GObject> keep = weak_from_this().lock();
    for (auto& t : transitions_) t->OnOwnerDisposed();
    GObject::Dispose();
    // The list is emptied and each parent pointer cleared before the child's Dispose runs, so a
    // child being disposed no longer finds itself in this component.
    const auto children = children_;
    children_.clear();
    for (const auto& child : children) {
        child->parent_ = nullptr;
        child->Dispose();
    }
    for (auto& c : controllers_) {
        // Controllers may be held elsewhere; dropping their listeners and parent stops later page
        // changes from reaching this component's handlers.
        c->onChanged.Clear();
        c->parent_ = nullptr;
    }
}

}  // namespace plat::toolkit
