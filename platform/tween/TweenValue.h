#pragma once
// How a tween blends two values of a type. Any type with a - b and (a - b) * float works as it is (floats,
// vectors, sizes, colours); integers round to the nearest whole number so a counting text never shows a
// fraction. Specialise TweenValue<T> for a type that blends differently.
#include <cmath>
#include <type_traits>

namespace plat::tween {

template <class T>
struct TweenValue {
    static T Lerp(const T& from, const T& to, float progress) { return from + (to - from) * progress; }
};

template <class T>
    requires std::is_integral_v<T>
struct TweenValue<T> {
    static T Lerp(T from, T to, float progress) {
        const double value = static_cast<double>(from) +
                             (static_cast<double>(to) - static_cast<double>(from)) * static_cast<double>(progress);
        return static_cast<T>(std::llround(value));
    }
};

}  // namespace plat::tween
