#pragma once
// The loading curtain's modes.
#include <cstdint>

namespace seekpix {

enum class LoadingType : std::int32_t { Main2Game = 0, Game2Main = 1, Replay = 2 };

}  // namespace seekpix
