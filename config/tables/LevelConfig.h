#pragma once
// LevelConfig: levels: number, picture, the items to find and the placement file.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_LEVEL_CONFIG_COLUMNS(X) \
    X(Int, Id) \
    X(Int, LevelIndex) \
    X(Int, PictureId) \
    X(IntList, ItemIds) \
    X(String, LevelFile)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(LevelConfig, SEEKPIX_LEVEL_CONFIG_COLUMNS)
}  // namespace seekpix
