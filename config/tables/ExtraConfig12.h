#pragma once
// ExtraConfig12: loaded only by the level editor's preload; nothing reads its rows.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_EXTRA_CONFIG12_COLUMNS(X) \
    X(Int, Id) \
    X(String, Value2) \
    X(Int, Value3) \
    X(String, Value4) \
    X(Int, Value5)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(ExtraConfig12, SEEKPIX_EXTRA_CONFIG12_COLUMNS)
}  // namespace seekpix
