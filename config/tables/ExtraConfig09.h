#pragma once
// ExtraConfig09: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG09_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(String, Value3) \
    X(Float, Value4) \
    X(Int, Value5) \
    X(String, Value6)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig09, SEEKPIX_EXTRA_CONFIG09_COLUMNS)
}  // namespace seekpix
