#pragma once
namespace plat::skeleton {

// The keyed values of a part.
enum class TimelineProperty { X, Y, Rotation, ScaleX, ScaleY, Alpha };

}  // namespace plat::skeleton
