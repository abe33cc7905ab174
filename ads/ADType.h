#pragma once
// The ad formats, as the ad config table's format column gives them.
#include <cstdint>

namespace seekpix {

enum class ADType : std::int32_t { Interstitial = 1, Banner = 2, Native = 3, Reward = 4, Open = 5 };

}  // namespace seekpix
