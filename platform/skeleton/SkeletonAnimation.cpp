/*
 * Turns the state of the playing animations into poses the renderer can draw. Each refresh starts
 * again from the setup values, overwrites what the playing entries key, then composes parts with
 * their parents into world transforms and alphas. Nothing carries over from the pose before, so a
 * property that no timeline keys falls back to its setup value. The composing is one forward pass,
 * so the data must list parents before children.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

namespace plat::skeleton {
namespace {

// A one-shot entry holds its end while a looping one wraps: at trackTime 1.2 with duration 0.5 the
// result is 0.5 or 0.2. The zero test also keeps fmod from a zero divisor, which would give NaN.
float AnimationTime(const TrackEntry& entry) {
    const float duration = entry.duration;
    if (duration <= 0.0f) return 0.0f;
    if (!entry.loop) return std::min(entry.trackTime, duration);
    return std::fmod(entry.trackTime, duration);
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), state_(data_) {
    // One pose per part at the same index. RefreshPose writes by index and never grows the vector,
    // so this has to come first.
    pose_.resize(data_->parts.size());
    RefreshPose();
}

void SkeletonAnimation::Update(float deltaSeconds) {
    state_.Update(deltaSeconds);
    RefreshPose();
}

void SkeletonAnimation::RefreshPose() {
    const auto& parts = data_->parts;
    std::vector<float> alphas(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        PartPose& pose = pose_[i];
        const PartData& part = parts[i];
        // Name, image and sprite are pointers into the shared data, which data_ keeps alive.
        pose.name = &part.name;
        pose.image = &part.image;
        pose.sprite = part.sprite.get();
        pose.shape = part.shape;
        pose.color = part.color;
        pose.width = part.width;
        pose.height = part.height;
        pose.parent = part.parent;
        pose.local = part.setup;
        alphas[i] = part.alpha;
    }
    // Higher tracks are applied later, so they win on the values they key.
    for (const auto& playing : state_.PlayingEntries()) {
        const float time = AnimationTime(*playing.entry);
        for (const Timeline& timeline : playing.animation->timelines) {
            const float value = timeline.Evaluate(time);
            PartTransform& local = pose_[static_cast<std::size_t>(timeline.part)].local;
            switch (timeline.property) {
                case TimelineProperty::X: local.x = value; break;
                case TimelineProperty::Y: local.y = value; break;
                case TimelineProperty::Rotation: local.rotation = value; break;
                case TimelineProperty::ScaleX: local.scaleX = value; break;
                case TimelineProperty::ScaleY: local.scaleY = value; break;
                case TimelineProperty::Alpha: alphas[static_cast<std::size_t>(timeline.part)] = value; break;
            }
        }
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        PartPose& pose = pose_[i];
        const engine::Affine2D local = engine::Affine2D::FromTRS({pose.local.x, pose.local.y}, pose.local.rotation,
                                                                 {pose.local.scaleX, pose.local.scaleY});
        // An easing curve that overshoots may leave 0..1, so the value is clamped before the
        // parent's alpha multiplies it: 0.5 under a parent at 0.5 gives 0.25.
        const float alpha = std::clamp(alphas[i], 0.0f, 1.0f);
        if (pose.parent >= 0) {
            const PartPose& parent = pose_[static_cast<std::size_t>(pose.parent)];
            pose.world = parent.world * local;
            pose.alpha = parent.alpha * alpha;
        } else {
            pose.world = local;
            pose.alpha = alpha;
        }
    }
}

}  // namespace plat::skeleton
