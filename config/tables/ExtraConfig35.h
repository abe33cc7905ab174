#pragma once
// ExtraConfig35: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG35_COLUMNS(X) \
    X(Int, Id) \
    X(IntList, Value2) \
    X(IntList, Value3) \
    X(IntList, Value4) \
    X(String, Value5)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig35, SEEKPIX_EXTRA_CONFIG35_COLUMNS)
}  // namespace seekpix
