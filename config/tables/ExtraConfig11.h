#pragma once
// ExtraConfig11: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG11_COLUMNS(X) \
    X(Int, Id) \
    X(Int, Value2) \
    X(Int, Value3) \
    X(IntList, Value4) \
    X(IntList, Value5) \
    X(IntList, Value6) \
    X(IntList, Value7)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig11, SEEKPIX_EXTRA_CONFIG11_COLUMNS)
}  // namespace seekpix
