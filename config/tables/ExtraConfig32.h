#pragma once
// ExtraConfig32: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG32_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(Int, Value3) \
    X(String, Value4) \
    X(Int, Value5) \
    X(Int, Value6) \
    X(Int, Value7) \
    X(String, Value8) \
    X(IntList, Value9) \
    X(Int, Value10) \
    X(String, Value11)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig32, SEEKPIX_EXTRA_CONFIG32_COLUMNS)
}  // namespace seekpix
