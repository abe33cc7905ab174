#pragma once
// A container of UI objects with controllers and transitions. Children are drawn and hit in child order
// (the last child on top). A component that is not opaque lets touches on its empty area pass through to
// what lies below; its children still take touches.
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/GObject.h"

namespace plat::toolkit {

class Controller;
class Transition;

class GComponent : public GObject {
public:
    GComponent();
    ~GComponent() override;
    ObjectKind kind() const override { return ObjectKind::Component; }

    // --- children ------------------------------------------------------------------------------------
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<std::shared_ptr<GObject>>& children() const { return children_; }
    // Adding a child that has another parent moves it here.
    GObject& AddChild(const std::shared_ptr<GObject>& child);
    // The index is capped at the number of children; an index below 0 raises ArgumentOutOfRangeException.
    GObject& AddChildAt(const std::shared_ptr<GObject>& child, int index);
    void RemoveChild(GObject& child, bool dispose = false);
    std::shared_ptr<GObject> RemoveChildAt(int index, bool dispose = false);
    void RemoveChildren(bool dispose = false);
    // Null for an index outside the children.
    std::shared_ptr<GObject> GetChildAt(int index) const;
    // The first child of that name, or null.
    std::shared_ptr<GObject> GetChild(const std::string& childName) const;
    int GetChildIndex(const GObject& child) const;
    // Moves the child to the index (capped at the last index).
    void SetChildIndex(GObject& child, int index);

    // The child of that name as T: null when there is none, InvalidCastException when it is of another class.
    template <class T>
    std::shared_ptr<T> GetChildAs(const std::string& childName) const {
        return CastObject<T>(GetChild(childName), "child");
    }

    // --- controllers and transitions -----------------------------------------------------------------
    const std::vector<std::shared_ptr<Controller>>& controllers() const { return controllers_; }
    std::shared_ptr<Controller> GetController(const std::string& controllerName) const;
    std::shared_ptr<Controller> GetControllerAt(int index) const;
    void AddController(const std::shared_ptr<Controller>& controller);
    // Re-applies every child's gears bound to the controller (called by the controller).
    void ApplyController(Controller& controller);
    const std::vector<std::shared_ptr<Transition>>& transitions() const { return transitions_; }
    std::shared_ptr<Transition> GetTransition(const std::string& transitionName) const;
    std::shared_ptr<Transition> GetTransitionAt(int index) const;
    void AddTransition(const std::shared_ptr<Transition>& transition);

    // --- touch, clipping, scrolling ------------------------------------------------------------------
    bool opaque() const { return opaque_; }
    void SetOpaque(bool value) { opaque_ = value; }
    OverflowType overflow() const { return overflow_; }
    void SetOverflow(OverflowType value) { overflow_ = value; }
    bool clipsChildren() const { return overflow_ != OverflowType::Visible; }
    // Scroll position of the content (children are drawn and hit shifted by minus this).
    engine::Vector2 scrollPosition() const { return scroll_; }
    void SetScrollPosition(engine::Vector2 p) { scroll_ = p; }
    // Children's transform relative to this component's local space.
    engine::Affine2D ChildrenTransform() const { return engine::Affine2D::Translate(-scroll_.x, -scroll_.y); }

    // The renderer's batching switch; kept for the screens that set it, it changes nothing in hit testing.
    bool batching = false;

    // Runs once, after the toolkit has built this component's tree from its package item (children,
    // controllers, transitions). Classes registered with the object factory bind their fields here.
    virtual void OnConstruct() {}

    GObject* HitTest(engine::Vector2 local) override;
    void Dispose() override;

protected:
    // The children changed (added, removed or reordered).
    virtual void HandleChildrenChanged() {}

private:
    friend class GObject;
    std::vector<std::shared_ptr<GObject>> children_;
    std::vector<std::shared_ptr<Controller>> controllers_;
    std::vector<std::shared_ptr<Transition>> transitions_;
    bool opaque_ = true;
    OverflowType overflow_ = OverflowType::Visible;
    engine::Vector2 scroll_;
};

}  // namespace plat::toolkit
