/*
 * Ties skeleton playback to the life of a scene object. The properties fill the public fields,
 * Awake turns the name into shared data through the installed source, and Update then advances the
 * playback by frame time. One source serves every component, and it must be installed before an
 * object wakes, because Awake does not try again.
 */
#include "platform/skeleton/SkeletonComponent.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonProperties.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace plat::skeleton {

namespace {

SkeletonComponent::DataSource& Source() {
    // Built on first use, so it does not depend on the initialisation order of other statics.
    static SkeletonComponent::DataSource source;
    return source;
}

}  // namespace

SkeletonComponent* SkeletonComponent::FindIn(const plat::engine::SceneObject& object) {
    // A component that has no skeleton does not end the search; it goes on to the children.
    for (auto* candidate : object.GetComponents<SkeletonComponent>())
        if (candidate->Skeleton()) return candidate;
    const auto& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        if (auto* child = transform.GetChild(i))
            if (auto* found = FindIn(child->gameObject())) return found;
    return nullptr;
}

void SkeletonComponent::RegisterType() { plat::engine::ComponentRegistry::Register<SkeletonComponent>(TypeName); }

void SkeletonComponent::SetDataSource(DataSource source) { Source() = std::move(source); }

void SkeletonComponent::LoadProperties(const nlohmann::json& properties) {
    plat::engine::JsonProperties::Read(properties, "skeleton", skeletonName);
    plat::engine::JsonProperties::Read(properties, "animation", startAnimation);
    plat::engine::JsonProperties::Read(properties, "loop", loop);
}

void SkeletonComponent::Awake() {
    if (skeletonName.empty() || !Source()) return;
    auto data = Source()(skeletonName);
    if (!data) return;
    skeleton_ = std::make_unique<SkeletonAnimation>(std::move(data));
    if (!startAnimation.empty()) skeleton_->State().SetAnimation(0, startAnimation, loop);
    // The constructor posed the bare setup; this shows the start animation's first frame before
    // any Update.
    skeleton_->RefreshPose();
}

void SkeletonComponent::Update() {
    if (skeleton_) skeleton_->Update(static_cast<float>(plat::engine::Time::deltaTime()));
}

}  // namespace plat::skeleton
