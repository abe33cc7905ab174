#pragma once
// BeautyConfig: pictures: the sprite name of each picture id.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_BEAUTY_CONFIG_COLUMNS(X) \
    X(Int, Id) \
    X(String, PictureName)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(BeautyConfig, SEEKPIX_BEAUTY_CONFIG_COLUMNS)
}  // namespace seekpix
