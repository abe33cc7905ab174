#pragma once
// ExtraConfig21: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG21_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(String, Value3) \
    X(Int, Value4) \
    X(String, Value5) \
    X(String, Value6) \
    X(String, Value7) \
    X(Float, Value8)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig21, SEEKPIX_EXTRA_CONFIG21_COLUMNS)
}  // namespace seekpix
