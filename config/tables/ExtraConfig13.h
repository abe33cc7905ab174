#pragma once
// ExtraConfig13: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG13_COLUMNS(X) \
    X(Int, Id) \
    X(Int, Value2) \
    X(String, Value3) \
    X(Int, Value4) \
    X(StringList, Value5) \
    X(Int, Value6) \
    X(String, Value7) \
    X(StringList, Value8) \
    X(Int, Value9) \
    X(Int, Value10) \
    X(Float, Value11) \
    X(Int, Value12)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig13, SEEKPIX_EXTRA_CONFIG13_COLUMNS)
}  // namespace seekpix
