#pragma once
// Tweens may name the object they animate, so that the object's owner can end all of them at once when the
// object goes away (a disposed UI object must not be written to by a tween still running).
#include <cstdint>

namespace plat::tween {

using TargetId = std::uint64_t;
inline constexpr TargetId kNoTarget = 0;

inline TargetId TargetIdOf(const void* object) {
    return static_cast<TargetId>(reinterpret_cast<std::uintptr_t>(object));
}

}  // namespace plat::tween
