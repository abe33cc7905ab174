#pragma once
// Where the shop is opened from.
#include <cstdint>

namespace seekpix {

enum class ShopOpenType : std::int32_t { Main = 0, Match = 1 };

}  // namespace seekpix
