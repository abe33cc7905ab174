#pragma once
// Easing curves of tweens and transitions, and their evaluation.
#include <optional>
#include <string_view>

namespace plat::toolkit {

enum class EaseType { Linear, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut, SineIn, SineOut,
                      SineInOut, BackIn, BackOut, BackInOut };

// Eased progress for t in [0, 1]; t is clamped.
float Ease(EaseType type, float t);
std::optional<EaseType> ParseEaseType(std::string_view name);
const char* EaseTypeName(EaseType type);

}  // namespace plat::toolkit
