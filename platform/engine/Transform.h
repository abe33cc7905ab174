#pragma once
// Position, rotation and scale of a scene object, local to its parent, and the parent/child tree.
// The world is 2D: rotation is about the view axis, in degrees, counter-clockwise; z only orders content
// (a child's world z is its parent's world z plus its own), so a zero z scale never collapses the ordering.
#include <string_view>
#include <vector>

#include "platform/engine/Affine2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace plat::engine {

class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // The product of the scales up to the root (exact only without rotated, non-uniformly scaled parents).
    Vector3 lossyScale() const;

    Affine2D localToWorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    // With worldPositionStays the object keeps its world position, rotation and scale; otherwise it keeps
    // its local values. A parent that would make a cycle is refused (an error is logged).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // The direct child of that name, or nullptr.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class SceneObject;
    friend class World;
    Transform() = default;
    void DetachFromParent();

    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_ = Vector3::one();
    Ref<Transform> parent_;
    std::vector<Ref<Transform>> children_;
};

}  // namespace plat::engine
