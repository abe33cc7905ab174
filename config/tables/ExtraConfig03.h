#pragma once
// ExtraConfig03: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG03_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(String, Value3) \
    X(IntList, Value4) \
    X(IntList, Value5)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig03, SEEKPIX_EXTRA_CONFIG03_COLUMNS)
}  // namespace seekpix
