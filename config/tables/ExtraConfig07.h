#pragma once
// ExtraConfig07: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG07_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(Int, Value3) \
    X(String, Value4) \
    X(String, Value5) \
    X(String, Value6) \
    X(IntList, Value7) \
    X(Int, Value8) \
    X(String, Value9)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig07, SEEKPIX_EXTRA_CONFIG07_COLUMNS)
}  // namespace seekpix
