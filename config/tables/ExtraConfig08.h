#pragma once
// ExtraConfig08: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG08_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(String, Value3) \
    X(Int, Value4) \
    X(IntList, Value5) \
    X(Int, Value6) \
    X(Int, Value7) \
    X(Int, Value8)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig08, SEEKPIX_EXTRA_CONFIG08_COLUMNS)
}  // namespace seekpix
