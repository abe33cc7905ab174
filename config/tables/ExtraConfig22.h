#pragma once
// ExtraConfig22: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG22_COLUMNS(X) \
    X(Int, Id) \
    X(Int, Value2) \
    X(String, Value3) \
    X(String, Value4) \
    X(Int, Value5) \
    X(IntList, Value6) \
    X(IntList, Value7) \
    X(Int, Value8) \
    X(Int, Value9) \
    X(Int, Value10) \
    X(String, Value11) \
    X(String, Value12) \
    X(String, Value13)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig22, SEEKPIX_EXTRA_CONFIG22_COLUMNS)
}  // namespace seekpix
