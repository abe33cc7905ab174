#pragma once
namespace plat::tween {

// Restart: every cycle runs from the start value to the end value. Yoyo: odd cycles run back again.
enum class LoopType { Restart, Yoyo };

}  // namespace plat::tween
