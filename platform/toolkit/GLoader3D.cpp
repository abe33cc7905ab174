#include "platform/toolkit/GLoader3D.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Debug.h"

namespace plat::toolkit {
namespace {

// Never destroyed: loaders still on stage when the process ends (a view kept for the next scene change)
// are destroyed with the UI root, after function-local statics would be gone.
std::vector<GLoader3D*>& Live() {
    static auto* const loaders = new std::vector<GLoader3D*>();
    return *loaders;
}

}  // namespace

GLoader3D::GLoader3D() { Live().push_back(this); }

GLoader3D::~GLoader3D() { std::erase(Live(), this); }

void GLoader3D::SetSkeleton(std::shared_ptr<const plat::skeleton::SkeletonData> data, const std::string& animation,
                            bool loop) {
    content_ = data ? std::make_shared<plat::skeleton::SkeletonAnimation>(std::move(data)) : nullptr;
    SetAnimation(animation, loop);
}

void GLoader3D::SetAnimation(const std::string& animation, bool loop) {
    animationName_ = animation;
    loop_ = loop;
    if (!content_ || animation.empty()) return;
    plat::engine::GuardCallback([&] {
        content_->State().SetAnimation(0, animation, loop);
        content_->RefreshPose();
    });
}

void GLoader3D::UpdateAll(float deltaSeconds) {
    const std::vector<GLoader3D*> loaders = Live();  // an update may create or destroy loaders
    for (GLoader3D* loader : loaders) {
        if (std::find(Live().begin(), Live().end(), loader) == Live().end()) continue;
        if (!loader->playing || !loader->content_ || loader->isDisposed() || !loader->onStage()) continue;
        const auto content = loader->content_;
        plat::engine::GuardCallback([&] { content->Update(deltaSeconds); });
    }
}

void GLoader3D::Dispose() {
    if (isDisposed()) return;
    content_.reset();
    GObject::Dispose();
}

}  // namespace plat::toolkit
