#pragma once
// LevelItemConfig: items to find: the sprite drawn in the picture and the icon of the item bar.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_LEVEL_ITEM_CONFIG_COLUMNS(X) \
    X(Int, Id) \
    X(String, Name) \
    X(String, SceneSprite) \
    X(String, IconSprite)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(LevelItemConfig, SEEKPIX_LEVEL_ITEM_CONFIG_COLUMNS)
}  // namespace seekpix
