#pragma once
// ExtraConfig02: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG02_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(String, Value3) \
    X(String, Value4) \
    X(Int, Value5) \
    X(Int, Value6) \
    X(Int, Value7) \
    X(String, Value8) \
    X(IntList, Value9) \
    X(String, Value10)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig02, SEEKPIX_EXTRA_CONFIG02_COLUMNS)
}  // namespace seekpix
