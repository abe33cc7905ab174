#pragma once
// ExtraConfig28: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG28_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(Int, Value3)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig28, SEEKPIX_EXTRA_CONFIG28_COLUMNS)
}  // namespace seekpix
