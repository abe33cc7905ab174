#pragma once
// ExtraConfig14: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG14_COLUMNS(X) \
    X(Int, Id) \
    X(Int, Value2) \
    X(Int, Value3) \
    X(Int, Value4) \
    X(String, Value5) \
    X(Int, Value6) \
    X(Int, Value7) \
    X(Int, Value8) \
    X(String, Value9) \
    X(IntList, Value10) \
    X(Int, Value11) \
    X(Int, Value12)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig14, SEEKPIX_EXTRA_CONFIG14_COLUMNS)
}  // namespace seekpix
