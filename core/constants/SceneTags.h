#pragma once
// Tags of the game scene's objects that the level scene finds by tag.
namespace seekpix {

struct SceneTags {
    static constexpr const char* PictureHolder = "PictureHolder";
    static constexpr const char* ItemsRoot = "ItemsRoot";
};

}  // namespace seekpix
