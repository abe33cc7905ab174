#pragma once
// ExtraConfig18: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG18_COLUMNS(X) \
    X(Int, Id) \
    X(Int, Value2) \
    X(String, Value3) \
    X(Int, Value4) \
    X(IntList, Value5) \
    X(String, Value6) \
    X(String, Value7) \
    X(Int, Value8) \
    X(Int, Value9) \
    X(Int, Value10) \
    X(Int, Value11) \
    X(String, Value12) \
    X(String, Value13)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig18, SEEKPIX_EXTRA_CONFIG18_COLUMNS)
}  // namespace seekpix
