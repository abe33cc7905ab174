#pragma once
// StoryConfig: story lines, told in table order.
#include "config/ConfigTable.h"

// The columns in file order: the only definition of this table's layout.
#define SEEKPIX_STORY_CONFIG_COLUMNS(X) \
    X(Int, Id) \
    X(Int, Role) \
    X(Int, TextId) \
    X(Int, Value4) \
    X(String, PictureName) \
    X(String, VideoName)

namespace seekpix {
SEEKPIX_CONFIG_TABLE(StoryConfig, SEEKPIX_STORY_CONFIG_COLUMNS)
}  // namespace seekpix
