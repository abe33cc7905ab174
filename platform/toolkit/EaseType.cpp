/*
 * Turns linear progress into eased progress with one formula per curve, and converts curves to and
 * from their text names. Both name lookups scan the same table, so a parsed name maps back to
 * itself. No state is kept between calls.
 */
#include "platform/toolkit/EaseType.h"

#include <cmath>

namespace plat::toolkit {
namespace {

constexpr float kPi = 3.14159265358979f;
// Sets how far the Back curves overshoot: BackIn dips to about -0.1 near t = 0.42 before it climbs
// to 1.
constexpr float kBack = 1.70158f;

struct NamedEase {
    EaseType type;
    const char* name;
};
// A new curve needs a row here as well as a case in Ease; without the row it cannot be parsed and
// is reported as "linear".
constexpr NamedEase kNames[] = {
    {EaseType::Linear, "linear"},       {EaseType::QuadIn, "quadIn"},       {EaseType::QuadOut, "quadOut"},
    {EaseType::QuadInOut, "quadInOut"}, {EaseType::CubicIn, "cubicIn"},     {EaseType::CubicOut, "cubicOut"},
    {EaseType::CubicInOut, "cubicInOut"}, {EaseType::SineIn, "sineIn"},     {EaseType::SineOut, "sineOut"},
    {EaseType::SineInOut, "sineInOut"}, {EaseType::BackIn, "backIn"},       {EaseType::BackOut, "backOut"},
    {EaseType::BackInOut, "backInOut"},
};

}  // namespace

float Ease(EaseType type, float t) {
    // The ends give exactly 0 and 1, free of rounding; between them the Back curves can leave that
    // range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (type) {
        case EaseType::Linear: return t;
        case EaseType::QuadIn: return t * t;
        case EaseType::QuadOut: return t * (2 - t);
        case EaseType::QuadInOut: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case EaseType::CubicIn: return t * t * t;
        case EaseType::CubicOut: { const float u = t - 1; return u * u * u + 1; }
        case EaseType::CubicInOut:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case EaseType::SineIn: return 1 - std::cos(t * kPi / 2);
        case EaseType::SineOut: return std::sin(t * kPi / 2);
        case EaseType::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
        case EaseType::BackIn: return t * t * ((kBack + 1) * t - kBack);
        case EaseType::BackOut: { const float u = t - 1; return u * u * ((kBack + 1) * u + kBack) + 1; }
        case EaseType::BackInOut: {
            const float s = kBack * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            // Moves the second half to -1 .. 0: t = 0.5 becomes u = -1 and yields 0.5, where the
            // first half ends.
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
    }
    return t;
}

// The match is exact and case-sensitive: "quadIn" is found, "QuadIn" gives nullopt.
std::optional<EaseType> ParseEaseType(std::string_view name) {
    for (const NamedEase& e : kNames)
        if (name == e.name) return e.type;
    return std::nullopt;
}

const char* EaseTypeName(EaseType type) {
    for (const NamedEase& e : kNames)
        if (e.type == type) return e.name;
    return "linear";
}

}  // namespace plat::toolkit
