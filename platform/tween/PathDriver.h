#pragma once
// Moves a position along a spline path at constant speed: progress 0 is the path's first point, 1 its last.
#include <functional>
#include <memory>
#include <utility>

#include "platform/tween/SplinePath.h"
#include "platform/tween/TweenDriver.h"

namespace plat::tween {

class PathDriver final : public TweenDriver {
public:
    PathDriver(std::shared_ptr<const SplinePath> path, std::function<void(const engine::Vector3&)> setter)
        : path_(std::move(path)), setter_(std::move(setter)) {}

    void Capture() override {}
    void Apply(float progress) override { setter_(path_->PointAtFraction(progress)); }

private:
    std::shared_ptr<const SplinePath> path_;
    std::function<void(const engine::Vector3&)> setter_;
};

}  // namespace plat::tween
