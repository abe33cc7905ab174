#pragma once
// A skeleton that plays: the shared description, its animation state and the pose they give. Advance it
// once per frame with Update; the renderer reads Pose() (parts in draw order, parents before children).
#include <memory>
#include <vector>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/PartPose.h"
#include "platform/skeleton/SkeletonData.h"

namespace plat::skeleton {

class SkeletonAnimation {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    AnimationState& State() { return state_; }
    const AnimationState& State() const { return state_; }

    // Advances the animation state by the frame's game time, then poses the parts.
    void Update(float deltaSeconds);
    // Poses the parts for the state as it is (after setting an animation, without moving time).
    void RefreshPose();

    const std::vector<PartPose>& Pose() const { return pose_; }

private:
    std::shared_ptr<const SkeletonData> data_;
    AnimationState state_;
    std::vector<PartPose> pose_;
};

}  // namespace plat::skeleton
