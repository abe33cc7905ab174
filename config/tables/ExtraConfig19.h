#pragma once
// ExtraConfig19: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG19_COLUMNS(X) \
    X(Int, Id) \
    X(Int, Value2) \
    X(Int, Value3) \
    X(Int, Value4) \
    X(Int, Value5) \
    X(Int, Value6) \
    X(Float, Value7) \
    X(Float, Value8) \
    X(Float, Value9) \
    X(Float, Value10) \
    X(Float, Value11) \
    X(String, Value12) \
    X(String, Value13)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig19, SEEKPIX_EXTRA_CONFIG19_COLUMNS)
}  // namespace seekpix
