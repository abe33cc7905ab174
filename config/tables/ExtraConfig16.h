#pragma once
// ExtraConfig16: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG16_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(Int, Value3) \
    X(Int, Value4) \
    X(Int, Value5) \
    X(Int, Value6) \
    X(Float, Value7) \
    X(Int, Value8) \
    X(Int, Value9) \
    X(Int, Value10) \
    X(Int, Value11) \
    X(IntList, Value12) \
    X(IntList, Value13) \
    X(String, Value14) \
    X(String, Value15) \
    X(Int, Value16) \
    X(Int, Value17) \
    X(String, Value18) \
    X(String, Value19)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig16, SEEKPIX_EXTRA_CONFIG16_COLUMNS)
}  // namespace seekpix
