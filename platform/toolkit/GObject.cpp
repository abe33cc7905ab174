/*
 * Implements the geometry, coordinate conversion, relations, gears, tweens and disposal that UI
 * objects share. Position and size changes pass through SetXY and SetSize, which inform gears,
 * hooks, dependents and the parent. Conversions build on LocalTransform, combined up the parent
 * chain by GlobalTransform. Relations are raw pointers stored at both ends, so each change to one
 * must update both objects.
 */
#include "platform/toolkit/GObject.h"

#include <algorithm>

#include "platform/toolkit/GComponent.h"
#include "platform/tween/TweenManager.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTween.h"
#include "platform/toolkit/Gear.h"
#include "platform/toolkit/PackageItem.h"

namespace plat::toolkit {

GObject::GObject() = default;

GObject::~GObject() {
    // Relations hold raw pointers both ways; an object that dies undisposed must not leave them dangling.
    for (GObject* target : sizeTargets_) std::erase(target->sizeDependents_, this);
    for (GObject* dependent : sizeDependents_) std::erase(dependent->sizeTargets_, this);
}

std::string GObject::resourceURL() const { return packageItem_ ? packageItem_->url() : std::string(); }

void GObject::SetXY(float x, float y) {
    // An unchanged position stops here, so gears and the position hook run only for real moves.
    if (x == x_ && y == y_) return;
    x_ = x;
    y_ = y;
    if (gears_[Gear::XY]) gears_[Gear::XY]->UpdateFromOwner();
    HandlePositionChanged();
}

void GObject::SetSize(float w, float h) {
    if (w == width_ && h == height_) return;
    const float dw = w - width_;
    const float dh = h - height_;
    width_ = w;
    height_ = h;
    HandleSizeChanged();
    // Copied because a dependent's size hook may add or remove relations during the loop.
    const std::vector<GObject*> dependents = sizeDependents_;
    // Dependents take the change, not the size itself: a target going from 100 to 120 wide turns a
    // dependent of 50 into 70. The change travels on to their own dependents.
    for (GObject* d : dependents) d->SetSize(d->width_ + dw, d->height_ + dh);
    // Told last, so a parent that lays out its children sees the dependents' new sizes.
    if (parent_) parent_->HandleChildrenChanged();
}

// x and y stay as they are, so turning the anchor on shifts the object: 100 wide at x 200 with
// pivot 0.5, its left edge goes from 200 to 150.
void GObject::SetPivot(float px, float py, bool asAnchor) {
    pivot_ = {px, py};
    pivotAsAnchor_ = asAnchor;
}

void GObject::Center() {
    float pw = 0, ph = 0;
    if (parent_) {
        pw = parent_->width();
        ph = parent_->height();
    } else {
        pw = GRoot::inst().width();
        ph = GRoot::inst().height();
    }
    // The casts drop the fraction to keep whole pixels: a 50 wide object in a parent of 101 lands
    // at 25, not 25.5.
    SetXY(static_cast<float>(static_cast<int>((pw - width_) / 2)), static_cast<float>(static_cast<int>((ph - height_) / 2)));
}

// Copies the root's size once; later changes of the root are not followed.
void GObject::MakeFullScreen() { SetSize(GRoot::inst().width(), GRoot::inst().height()); }

void GObject::SetAlpha(float a) {
    alpha_ = std::clamp(a, 0.0f, 1.0f);
    if (gears_[Gear::Look]) gears_[Gear::Look]->UpdateFromOwner();
}

void GObject::SetTouchable(bool t) {
    touchable_ = t;
    if (gears_[Gear::Look]) gears_[Gear::Look]->UpdateFromOwner();
}

void GObject::RemoveFromParent() {
    if (parent_) parent_->RemoveChild(*this);
}

// The walk starts at the other object's parent, so an object is not its own ancestor, and null
// gives false.
bool GObject::IsAncestorOf(const GObject* other) const {
    for (const GObject* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

bool GObject::onStage() const {
    const GObject* root = &GRoot::inst();
    // Starts at the object itself, so the root counts as on stage.
    for (const GObject* p = this; p; p = p->parent_)
        if (p == root) return true;
    return false;
}

engine::Affine2D GObject::LocalTransform() const {
    const float pw = pivot_.x * width_;
    const float ph = pivot_.y * height_;
    // This offset must match the shortcut in ParentToLocal, or hit positions would differ between
    // plain and scaled objects.
    const float ox = pivotAsAnchor_ ? x_ - pw : x_;
    const float oy = pivotAsAnchor_ ? y_ - ph : y_;
    engine::Affine2D m = engine::Affine2D::Translate(ox, oy);
    if (scale_.x != 1 || scale_.y != 1 || rotation_ != 0) {
        // Read from right to left: the pivot is moved to the origin, the object is scaled, then
        // rotated, and the pivot is moved back.
        m = m * engine::Affine2D::Translate(pw, ph) * engine::Affine2D::Rotate(rotation_) *
            engine::Affine2D::Scale(scale_.x, scale_.y) * engine::Affine2D::Translate(-pw, -ph);
    }
    return m;
}

bool GObject::TransformedParentToLocal(engine::Vector2 p, engine::Vector2& local) const {
    engine::Affine2D inverse;
    // On failure the output argument is left untouched.
    if (!LocalTransform().TryInverse(inverse)) return false;
    local = inverse.Apply(p);
    return true;
}

engine::Affine2D GObject::GlobalTransform() const {
    engine::Affine2D m = LocalTransform();
    // Each parent adds its ChildrenTransform between its own transform and the child's, so the
    // order of the factors matters.
    for (const GComponent* p = parent_; p; p = p->parent_) m = p->LocalTransform() * p->ChildrenTransform() * m;
    return m;
}

engine::Vector2 GObject::LocalToGlobal(engine::Vector2 p) const { return GlobalTransform().Apply(p); }

// A transform that cannot be inverted gives (0, 0), which a caller cannot tell from a real result.
engine::Vector2 GObject::GlobalToLocal(engine::Vector2 p) const {
    engine::Affine2D inverse;
    return GlobalTransform().TryInverse(inverse) ? inverse.Apply(p) : engine::Vector2{};
}

// With a scale factor of 2, the global point (200, 100) becomes (100, 50) in root space.
engine::Vector2 GObject::LocalToRoot(engine::Vector2 p) const {
    const engine::Vector2 g = LocalToGlobal(p);
    const float s = GRoot::inst().contentScaleFactor();
    return s > 0 ? engine::Vector2{g.x / s, g.y / s} : g;
}

engine::Vector2 GObject::RootToLocal(engine::Vector2 p) const {
    const float s = GRoot::inst().contentScaleFactor();
    return GlobalToLocal({p.x * s, p.y * s});
}

Gear* GObject::GetGear(int type) const {
    return type >= 0 && type < static_cast<int>(gears_.size()) ? gears_[type].get() : nullptr;
}

// Creates the gear on first use. Unlike GetGear, which returns null, a type outside the array
// throws std::out_of_range.
Gear& GObject::EnsureGear(int type) {
    auto& slot = gears_.at(static_cast<std::size_t>(type));
    if (!slot) slot = std::make_unique<Gear>(*this, static_cast<Gear::Type>(type));
    return *slot;
}

void GObject::ApplyGears() {
    for (auto& gear : gears_)
        if (gear) gear->Apply();
}

void GObject::AddRelation(GObject& target, RelationType) {
    if (&target == this) return;
    // A second entry would make each size change of the target count twice.
    if (std::find(sizeTargets_.begin(), sizeTargets_.end(), &target) != sizeTargets_.end()) return;
    sizeTargets_.push_back(&target);
    target.sizeDependents_.push_back(this);
}

void GObject::RemoveRelation(GObject& target, RelationType) {
    std::erase(sizeTargets_, &target);
    std::erase(target.sizeDependents_, this);
}

namespace {

// shared_from_this throws std::bad_weak_ptr unless a shared_ptr owns the object, so tweens cannot
// be started in a constructor.
GTweener& StartTween(GObject& self, GTweener& tween, TweenProperty property) {
    return tween.SetTarget(self.shared_from_this(), property);
}

}  // namespace

GTweener& GObject::TweenMove(engine::Vector2 end, float duration) {
    // The start value is read now, so a new tween sets out from wherever the object currently is.
    return StartTween(*this, GTween::To(xy(), end, duration), TweenProperty::XY);
}
GTweener& GObject::TweenMoveX(float end, float duration) {
    return StartTween(*this, GTween::To(x_, end, duration), TweenProperty::X);
}
GTweener& GObject::TweenMoveY(float end, float duration) {
    return StartTween(*this, GTween::To(y_, end, duration), TweenProperty::Y);
}
GTweener& GObject::TweenResize(engine::Vector2 end, float duration) {
    return StartTween(*this, GTween::To(size(), end, duration), TweenProperty::Size);
}
GTweener& GObject::TweenFade(float end, float duration) {
    return StartTween(*this, GTween::To(alpha_, end, duration), TweenProperty::Alpha);
}
GTweener& GObject::TweenScale(engine::Vector2 end, float duration) {
    return StartTween(*this, GTween::To(scale_, end, duration), TweenProperty::Scale);
}
GTweener& GObject::TweenMoveOnPath(std::shared_ptr<GPath> path, float duration) {
    // The tween itself runs from 0 to 1, as progress along the path, while the property it sets is
    // the position.
    return StartTween(*this, GTween::To(0, 1, duration), TweenProperty::XY).SetPath(std::move(path));
}

std::uint64_t GObject::tweenTarget() const { return plat::tween::TargetIdOf(this); }

void GObject::Dispose() {
    if (disposed_) return;
    // The parent may hold the only reference; removal from it must not free the object mid-disposal.
    const std::shared_ptr<GObject> keep = weak_from_this().lock();
    // Set before anything else is touched, so a nested Dispose call returns at once.
    disposed_ = true;
    // One kill covers the toolkit's tweens and the game's tweens of the engine made for this object.
    plat::tween::TweenManager::Kill(tweenTarget(), false);
    RemoveFromParent();
    // The other objects' lists are cleaned first, while ours still say who they are.
    for (GObject* target : sizeTargets_) std::erase(target->sizeDependents_, this);
    for (GObject* dependent : sizeDependents_) std::erase(dependent->sizeTargets_, this);
    sizeTargets_.clear();
    sizeDependents_.clear();
    onClick.Clear();
    onTouchBegin.Clear();
    onTouchMove.Clear();
    onTouchEnd.Clear();
}

// The point must already be in local space. The base class tests its own box only and knows
// nothing of children.
GObject* GObject::HitTest(engine::Vector2 local) {
    if (!effectiveVisible() || !touchable_) return nullptr;
    return LocalBounds().Contains(local) ? this : nullptr;
}

}  // namespace plat::toolkit
