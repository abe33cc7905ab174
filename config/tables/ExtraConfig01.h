#pragma once
// ExtraConfig01: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG01_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(Int, Value3) \
    X(String, Value4) \
    X(String, Value5) \
    X(IntList, Value6) \
    X(String, Value7) \
    X(String, Value8) \
    X(String, Value9)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig01, SEEKPIX_EXTRA_CONFIG01_COLUMNS)
}  // namespace seekpix
