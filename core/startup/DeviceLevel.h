#pragma once
// The device rating: how much the device is trusted to carry.
#include <cstdint>

namespace seekpix {

enum class DeviceLevel : std::int32_t { HIGH = 0, MIDDLE = 1, LOW = 2 };

}  // namespace seekpix
