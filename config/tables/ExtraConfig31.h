#pragma once
// ExtraConfig31: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG31_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(Int, Value3) \
    X(Int, Value4) \
    X(Int, Value5) \
    X(Int, Value6) \
    X(IntList, Value7) \
    X(IntList, Value8) \
    X(IntList, Value9) \
    X(String, Value10) \
    X(IntList, Value11)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig31, SEEKPIX_EXTRA_CONFIG31_COLUMNS)
}  // namespace seekpix
