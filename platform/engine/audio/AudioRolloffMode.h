#pragma once
namespace plat::engine {

// How a 3D source fades between its minimum and maximum distance from the listener.
enum class AudioRolloffMode { Logarithmic, Linear };

}  // namespace plat::engine
