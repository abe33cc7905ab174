#pragma once
// Which value of a level changed.
#include <cstdint>

namespace seekpix {

enum class LevelInfoType : std::int32_t { HeartNum = 0, ItemNum = 1, Retry = 2 };

}  // namespace seekpix
