#pragma once
// ExtraConfig04: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG04_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(IntList, Value3) \
    X(Int, Value4) \
    X(IntList, Value5) \
    X(Int, Value6) \
    X(IntList, Value7) \
    X(IntList, Value8) \
    X(String, Value9) \
    X(String, Value10) \
    X(String, Value11) \
    X(String, Value12) \
    X(String, Value13) \
    X(String, Value14)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig04, SEEKPIX_EXTRA_CONFIG04_COLUMNS)
}  // namespace seekpix
