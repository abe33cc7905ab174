#pragma once
// A skeleton loader: shows a skeletal animation inside the UI, playing one named animation. The skeleton
// comes from the skeleton runtime; the loader advances it with the UI step while it is on stage and
// playing, and the renderer draws its pose at the loader's place.
#include <memory>
#include <string>

#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/engine/Color.h"
#include "platform/toolkit/GObject.h"

namespace plat::toolkit {

class GLoader3D : public GObject {
public:
    GLoader3D();
    ~GLoader3D() override;
    ObjectKind kind() const override { return ObjectKind::SkeletonLoader; }

    // The address the package names for the skeleton (resolved by whoever loads skeletons).
    std::string url;
    const std::string& animationName() const { return animationName_; }
    bool loop() const { return loop_; }
    bool playing = true;
    engine::Color color = engine::Color::white();

    // Shows the skeleton and plays the animation on track 0 (when the name is not empty).
    void SetSkeleton(std::shared_ptr<const plat::skeleton::SkeletonData> data, const std::string& animation,
                     bool loop);
    void SetAnimation(const std::string& animation, bool loop);
    const std::shared_ptr<plat::skeleton::SkeletonAnimation>& content() const { return content_; }

    // Advances every playing skeleton loader on stage (GRoot::Advance calls it).
    static void UpdateAll(float deltaSeconds);

    void Dispose() override;

private:
    friend class UIObjectFactory;
    std::string animationName_;
    bool loop_ = false;
    std::shared_ptr<plat::skeleton::SkeletonAnimation> content_;
};

}  // namespace plat::toolkit
