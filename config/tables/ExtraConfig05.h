#pragma once
// ExtraConfig05: no code loads this table; it keeps the shared table shape for the data.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG05_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig05, SEEKPIX_EXTRA_CONFIG05_COLUMNS)
}  // namespace seekpix
