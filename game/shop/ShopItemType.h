#pragma once
// The shop's goods; the values are their ids in the shop goods table.
#include <cstdint>

namespace seekpix {

enum class ShopItemType : std::int32_t {
    ADGolds = 6010001,  // gold for watching a rewarded video
    Heart = 6010002,    // hints for gold
};

}  // namespace seekpix
