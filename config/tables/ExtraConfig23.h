#pragma once
// ExtraConfig23: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG23_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(StringList, Value3) \
    X(StringList, Value4) \
    X(String, Value5) \
    X(String, Value6) \
    X(Int, Value7) \
    X(Int, Value8) \
    X(Int, Value9) \
    X(Int, Value10) \
    X(String, Value11) \
    X(String, Value12) \
    X(Int, Value13)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig23, SEEKPIX_EXTRA_CONFIG23_COLUMNS)
}  // namespace seekpix
