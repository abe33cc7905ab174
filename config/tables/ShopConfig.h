#pragma once
// ShopConfig: shop goods: what one purchase grants and what it costs.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_SHOP_CONFIG_COLUMNS(X) \
    X(Int, Id) \
    X(String, Name) \
    X(Int, Value3) \
    X(Int, Amount) \
    X(Int, Value5) \
    X(Int, Price) \
    X(String, Value7)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ShopConfig, SEEKPIX_SHOP_CONFIG_COLUMNS)
}  // namespace seekpix
