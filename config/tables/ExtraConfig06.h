#pragma once
// ExtraConfig06: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG06_COLUMNS(X) \
    X(Int, Id) \
    X(IntList, Value2) \
    X(Int, Value3) \
    X(Int, Value4) \
    X(Int, Value5) \
    X(Int, Value6)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig06, SEEKPIX_EXTRA_CONFIG06_COLUMNS)
}  // namespace seekpix
