#pragma once
// ExtraConfig15: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG15_COLUMNS(X) \
    X(Int, Id) \
    X(Int, Value2) \
    X(String, Value3) \
    X(String, Value4) \
    X(String, Value5) \
    X(String, Value6) \
    X(String, Value7) \
    X(Int, Value8) \
    X(Int, Value9)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig15, SEEKPIX_EXTRA_CONFIG15_COLUMNS)
}  // namespace seekpix
