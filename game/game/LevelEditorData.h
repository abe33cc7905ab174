#pragma once
// A level placement file: one JSON object with the level's id, its number (under the key "LeveIndex",
// spelled so in every file) and one ItemConfigData entry per placed item, in file order. An item may appear
// more than once (the editor appends on each save).
//
// Reading accepts any JSON number wherever the editor writes a whole one; a number that is not whole is cut
// toward zero for the two integer members. Text that is not JSON, a top level that is not an object, or a
// member of the wrong kind throws plat::engine::FormatException naming the member. Writing gives every
// number as a whole number, cut toward zero, in the members' order, so that the game and the editor share
// one definition of the format.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/game/ItemConfigData.h"

namespace seekpix {

struct LevelEditorData {
    static constexpr const char* LevelIdKey = "LevelId";
    static constexpr const char* LevelIndexKey = "LeveIndex";
    static constexpr const char* ItemListKey = "ItemList";
    static constexpr const char* IdKey = "Id";
    static constexpr const char* PositionKey = "Position";
    static constexpr const char* ScaleKey = "Scale";
    static constexpr const char* RotationKey = "Rotation";
    static constexpr const char* OffsetKey = "Offset";
    static constexpr const char* SizeKey = "Size";

    std::int32_t LevelId = 0;
    std::int32_t LeveIndex = 0;
    std::vector<std::shared_ptr<ItemConfigData>> ItemList;

    static LevelEditorData Parse(std::string_view text);
    std::string ToJson() const;
};

}  // namespace seekpix
