#pragma once
// A skeletal animation on a scene object: what the object templates of effects and intros carry (the tap
// effect, the guide hand, the login intros, the loading curtain). It plays the skeleton named by its
// "skeleton" property, advanced each frame by game time, and the renderer draws its pose at the object's
// place (skeleton units are the object's local units). Scene and template properties: "skeleton" (the
// name the data source knows it by), "animation" (played on track 0 when the object wakes; optional),
// "loop" (default true).
//
// Skeletons come from the data source the game installs (the platform layer cannot read the game's
// bundles); without one, or for a name it does not know, the component has no skeleton, shows nothing and
// answers Skeleton() with null.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

namespace plat::skeleton {

class SkeletonComponent final : public plat::engine::Component {
public:
    static constexpr const char* TypeName = "SkeletonAnimation";
    using DataSource = std::function<std::shared_ptr<const SkeletonData>(const std::string& name)>;

    // Makes the type known to scene files and templates under TypeName.
    static void RegisterType();
    static void SetDataSource(DataSource source);

    std::string skeletonName;
    std::string startAnimation;
    bool loop = true;

    // The playing skeleton; null when there is none.
    SkeletonAnimation* Skeleton() const { return skeleton_.get(); }

    // The first skeletal animation of the object or its children (depth first) that has a skeleton to play; null
    // when there is none (a template without one shows and plays nothing).
    static SkeletonComponent* FindIn(const plat::engine::SceneObject& object);

protected:
    void Awake() override;
    void Update() override;
    void LoadProperties(const nlohmann::json& properties) override;

private:
    std::unique_ptr<SkeletonAnimation> skeleton_;
};

}  // namespace plat::skeleton
