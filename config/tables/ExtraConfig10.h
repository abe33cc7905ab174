#pragma once
// ExtraConfig10: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG10_COLUMNS(X) \
    X(Int, Id) \
    X(Int, Value2) \
    X(String, Value3) \
    X(Int, Value4) \
    X(Int, Value5) \
    X(Int, Value6) \
    X(Int, Value7) \
    X(Int, Value8) \
    X(Int, Value9) \
    X(Int, Value10) \
    X(Int, Value11) \
    X(Int, Value12) \
    X(Int, Value13) \
    X(String, Value14) \
    X(Int, Value15) \
    X(Int, Value16) \
    X(Int, Value17) \
    X(String, Value18) \
    X(String, Value19) \
    X(IntList, Value20) \
    X(Int, Value21)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig10, SEEKPIX_EXTRA_CONFIG10_COLUMNS)
}  // namespace seekpix
