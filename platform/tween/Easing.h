#pragma once
// Evaluation of the easing curves and their names (skeleton descriptions name curves in text).
#include <optional>
#include <string_view>

#include "platform/tween/Ease.h"

namespace plat::tween {

class Easing {
public:
    // The eased progress for a linear progress t. t is clamped to [0, 1]; the ends map exactly to 0 and 1 so
    // that a finished tween lands on its end value. Back and Elastic overshoot in between.
    static float Evaluate(Ease ease, float t);

    static std::string_view Name(Ease ease);
    static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace plat::tween
