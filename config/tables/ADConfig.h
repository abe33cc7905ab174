#pragma once
// ADConfig: ad placements: one row per placement id, with its ad format and daily count.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_ADCONFIG_COLUMNS(X) \
    X(Int, Id) \
    X(Int, ADType) \
    X(Int, MaxPerDay)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ADConfig, SEEKPIX_ADCONFIG_COLUMNS)
}  // namespace seekpix
