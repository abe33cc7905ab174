#pragma once
// The base of every UI object: name, position, size, pivot, scale, rotation, visibility, alpha, touchability,
// gears, a size relation, events and disposal. Objects are shared (the tree, views held by screens and
// tweens all refer to them); a disposed object is detached, has no children and stays inert.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/EventListener.h"
#include "platform/toolkit/LayoutEnums.h"
#include "platform/engine/Affine2D.h"
#include "platform/toolkit/ObjectKind.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace plat::toolkit {

class GComponent;
class Gear;
class GTweener;
class GPath;
struct PackageItem;

class GObject : public std::enable_shared_from_this<GObject> {
public:
    GObject();
    GObject(const GObject&) = delete;
    GObject& operator=(const GObject&) = delete;
    virtual ~GObject();

    virtual ObjectKind kind() const = 0;

    // --- identity ------------------------------------------------------------------------------------
    std::string name;
    // The localized text it shows in place of its description's (a text field's text, a button's or label's
    // title), as an id for the TextSource; 0 for a text of its own.
    int textId = 0;
    // The package item this object was built from (null for objects made in code).
    const PackageItem* packageItem() const { return packageItem_.get(); }
    std::string resourceURL() const;

    // --- geometry (local to the parent, UI pixels, y down) -------------------------------------------
    float x() const { return x_; }
    float y() const { return y_; }
    engine::Vector2 xy() const { return {x_, y_}; }
    void SetX(float v) { SetXY(v, y_); }
    void SetY(float v) { SetXY(x_, v); }
    void SetXY(float x, float y);
    void SetPosition(engine::Vector2 p) { SetXY(p.x, p.y); }

    float width() const { return width_; }
    float height() const { return height_; }
    engine::Vector2 size() const { return {width_, height_}; }
    void SetWidth(float w) { SetSize(w, height_); }
    void SetHeight(float h) { SetSize(width_, h); }
    void SetSize(float w, float h);

    // Pivot in [0, 1] of the size; scale and rotation turn about it. With pivotAsAnchor the position names
    // where the pivot lies in the parent, otherwise where the top-left corner lies.
    engine::Vector2 pivot() const { return pivot_; }
    bool pivotAsAnchor() const { return pivotAsAnchor_; }
    void SetPivot(float px, float py, bool asAnchor = false);
    engine::Vector2 scale() const { return scale_; }
    void SetScale(float sx, float sy) { scale_ = {sx, sy}; }
    float rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }

    // Centres the object in its parent (or the UI root when it has none).
    void Center();
    // Size of the UI root, at (0, 0).
    void MakeFullScreen();

    // --- state ---------------------------------------------------------------------------------------
    bool visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    // Visible and not hidden by a display gear on the current page.
    bool effectiveVisible() const { return visible_ && gearVisible_; }
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool touchable() const { return touchable_; }
    void SetTouchable(bool t);

    // --- tree ----------------------------------------------------------------------------------------
    GComponent* parent() const { return parent_; }
    // The fallback parent while the object is detached (kept for the screens that set it).
    std::weak_ptr<GComponent> home;
    void RemoveFromParent();
    bool IsAncestorOf(const GObject* other) const;
    bool onStage() const;

    // --- conversion ----------------------------------------------------------------------------------
    // Local to parent space.
    engine::Affine2D LocalTransform() const;
    // A point of the parent's content space in this object's local space; false when the transform is
    // degenerate (zero scale). Cheap for the common unscaled, unrotated object.
    bool ParentToLocal(engine::Vector2 parentPoint, engine::Vector2& local) const {
        if (scale_.x == 1 && scale_.y == 1 && rotation_ == 0) {
            local = {parentPoint.x - (pivotAsAnchor_ ? x_ - pivot_.x * width_ : x_),
                     parentPoint.y - (pivotAsAnchor_ ? y_ - pivot_.y * height_ : y_)};
            return true;
        }
        return TransformedParentToLocal(parentPoint, local);
    }
    // Local to global (screen pixels, the UI root's scale included).
    engine::Affine2D GlobalTransform() const;
    engine::Vector2 LocalToGlobal(engine::Vector2 p) const;
    engine::Vector2 GlobalToLocal(engine::Vector2 p) const;
    // UI-root space: global divided by the root's scale.
    engine::Vector2 LocalToRoot(engine::Vector2 p) const;
    engine::Vector2 RootToLocal(engine::Vector2 p) const;

    // --- gears and relations -------------------------------------------------------------------------
    Gear* GetGear(int type) const;
    Gear& EnsureGear(int type);
    // Keeps this object's size changing with the target's (the one relation the screens use).
    void AddRelation(GObject& target, RelationType type);
    void RemoveRelation(GObject& target, RelationType type);
    // Called by a controller when its page changes.
    void ApplyGears();

    // --- events --------------------------------------------------------------------------------------
    EventListener onClick;
    EventListener onTouchBegin;
    EventListener onTouchMove;
    EventListener onTouchEnd;

    // --- tweens (ended without their completion callbacks when the object is disposed) ---------------
    // The target id under which tweens of the tween engine animate this object; disposal kills them.
    std::uint64_t tweenTarget() const;
    GTweener& TweenMove(engine::Vector2 end, float duration);
    GTweener& TweenMoveX(float end, float duration);
    GTweener& TweenMoveY(float end, float duration);
    GTweener& TweenResize(engine::Vector2 end, float duration);
    GTweener& TweenFade(float end, float duration);
    GTweener& TweenScale(engine::Vector2 end, float duration);
    // Moves along a path, the path's points being positions in the parent.
    GTweener& TweenMoveOnPath(std::shared_ptr<GPath> path, float duration);

    // --- disposal ------------------------------------------------------------------------------------
    // Ends the object's tweens and transitions without their callbacks, detaches it and disposes its
    // children. Safe to call twice.
    virtual void Dispose();
    bool isDisposed() const { return disposed_; }

    // Topmost touchable object at a point in this object's local space, or null. Visibility, touchability
    // and clipping are tested here; opacity by components.
    virtual GObject* HitTest(engine::Vector2 local);

    // Bounds in local space.
    engine::Rect LocalBounds() const { return {0, 0, width_, height_}; }

protected:
    bool TransformedParentToLocal(engine::Vector2 parentPoint, engine::Vector2& local) const;
    virtual void HandleSizeChanged() {}
    virtual void HandlePositionChanged() {}

private:
    friend class GComponent;
    friend class UIObjectFactory;
    friend class Gear;

    float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    engine::Vector2 pivot_;
    bool pivotAsAnchor_ = false;
    engine::Vector2 scale_{1, 1};
    float rotation_ = 0;
    bool visible_ = true;
    bool gearVisible_ = true;
    float alpha_ = 1;
    bool touchable_ = true;
    bool disposed_ = false;
    bool applyingGear_ = false;
    GComponent* parent_ = nullptr;
    std::shared_ptr<const PackageItem> packageItem_;
    std::array<std::unique_ptr<Gear>, 3> gears_;
    std::vector<GObject*> sizeDependents_;   // objects whose size follows ours
    std::vector<GObject*> sizeTargets_;      // objects whose size ours follows
};

// A cast that fails loudly: null stays null, an object of another class raises InvalidCastException.
template <class T>
std::shared_ptr<T> CastObject(const std::shared_ptr<GObject>& object, const char* what = "UI object");

}  // namespace plat::toolkit

#include "platform/toolkit/GObjectCast.inl"
