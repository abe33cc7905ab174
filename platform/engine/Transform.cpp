/*
 * Derives world position, rotation and scale by climbing the parent chain at each call, and turns
 * world values given to a setter back into local ones. Only local values are stored, so moving a
 * parent needs no update of its children. The tree is kept twice, as parent_ in the child and
 * children_ in the parent, and SetParent and DetachFromParent change both sides.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace plat::engine {

Transform* Transform::parent() const { return parent_.get(); }

Affine2D Transform::localToWorldMatrix() const {
    const Affine2D local = Affine2D::FromTRS(localPosition_.xy(), localRotation_, localScale_.xy());
    // The parent's matrix stands on the left, so a point passes through the child's own transform
    // first.
    if (const Transform* p = parent()) return p->localToWorldMatrix() * local;
    return local;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return localPosition_;
    const Vector2 xy = p->localToWorldMatrix().Apply(localPosition_.xy());
    // z is only added, not scaled: a parent at z 2 and a child at 0.5 give 2.5.
    return {xy.x, xy.y, p->position().z + localPosition_.z};
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    if (!p) {
        localPosition_ = world;
        return;
    }
    Affine2D inverse;
    if (!p->localToWorldMatrix().TryInverse(inverse)) return;  // a zero-scaled parent maps every child to one point
    const Vector2 xy = inverse.Apply(world.xy());
    localPosition_ = {xy.x, xy.y, world.z - p->position().z};
}

float Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    // Undoes the sum in rotation(): under a parent at 90, a world angle of 30 is stored as -60.
    // Angles are not wrapped.
    localRotation_ = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale_;
    const Vector3 s = p->lossyScale();
    return {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector2 xy = localToWorldMatrix().Apply(local.xy());
    return {xy.x, xy.y, position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Affine2D inverse;
    // Without an inverse, x and y come back as 0, while z is still worked out.
    if (!localToWorldMatrix().TryInverse(inverse)) return {0, 0, world.z - position().z};
    const Vector2 xy = inverse.Apply(world.xy());
    return {xy.x, xy.y, world.z - position().z};
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at the object itself, so it counts as its own child; SetParent relies on
    // this to refuse an object as its own parent.
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (Transform* p = parent()) {
        // Handles that read as null are dropped along with this one.
        std::erase_if(p->children_, [&](const Ref<Transform>& r) { return r.get() == this || !r.get(); });
    }
    parent_ = nullptr;
    SceneObject::HierarchyChanged();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Debug::LogError("SetParent refused: the new parent is the object itself or one of its children");
        return;
    }
    // These are read before detaching, since all four go through the old parent; afterwards they
    // would describe the object as a root.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const int sceneOfRoot = root().sceneObject().sceneHandle_;

    DetachFromParent();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.emplace_back(this);
        SceneObject::HierarchyChanged();
    } else {
        sceneObject().sceneHandle_ = sceneOfRoot;  // a new root stays in the scene it was in
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        if (newParent) {
            const Vector3 ps = newParent->lossyScale();
            // A world scale of 6 under a parent scale of 2 is stored as 3; a zero parent axis
            // keeps the world value, avoiding a division by zero.
            auto ratio = [](float w, float p) { return p != 0 ? w / p : w; };
            localScale_ = {ratio(worldScale.x, ps.x), ratio(worldScale.y, ps.y), ratio(worldScale.z, ps.z)};
        } else {
            localScale_ = worldScale;
        }
    }
    // Becoming active through the new parent wakes components created while the object was inactive.
    if (sceneObject().activeInHierarchy()) World::Get().WakeTree(sceneObject());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

Transform* Transform::Find(std::string_view name) const {
    for (const auto& child : children_)
        if (Transform* t = child.get(); t && t->sceneObject().name() == name) return t;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const Transform* p = parent();
    if (!p) return 0;
    for (std::size_t i = 0; i < p->children_.size(); ++i)
        if (p->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Transform::SetAsLastSibling() {
    Transform* p = parent();
    if (!p) return;
    // Of A, B, C, moving A gives B, C, A: the others keep their order.
    std::erase_if(p->children_, [&](const Ref<Transform>& r) { return r.get() == this; });
    p->children_.emplace_back(this);
}

}  // namespace plat::engine
