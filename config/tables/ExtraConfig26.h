#pragma once
// ExtraConfig26: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG26_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(String, Value3) \
    X(Int, Value4) \
    X(Int, Value5)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig26, SEEKPIX_EXTRA_CONFIG26_COLUMNS)
}  // namespace seekpix
