#pragma once
// One level: its row of the level table, its picture, the items to find, and the state of the play under
// way (hearts left, ids found, completion). A play starts with Reset, which reads the level's placement
// file; the level then reports every change by Game_UpdateLevelInfo (level id, LevelInfoType), followed by
// Game_LevelCompleted (level id) while the level is complete. Given a levels folder (LevelsFolder), a play
// reads the level's file there before the bundled one.
//
// The level is complete when every distinct non-zero id of the row's item list has been found, so a row
// that repeats an id or holds a 0 still completes. A placement file that is missing, empty or malformed
// leaves the placements as they were (a malformed one is logged with its path).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/LevelConfig.h"
#include "game/game/Beauty.h"
#include "game/game/LevelEditorData.h"
#include "game/game/LevelInfoType.h"
#include "game/game/LevelItem.h"

namespace seekpix {

class LevelData {
public:
    static constexpr std::int32_t StartHearts = 3;
    static constexpr std::int32_t LevelRewardGold = 30;
    static constexpr const char* PlacementUnusedText = "Level placement not used, treated as missing: ";

    explicit LevelData(std::shared_ptr<LevelConfigData> row);

    std::int32_t Id = 0;
    std::shared_ptr<LevelConfigData> Config;
    std::int32_t LevelNumber = 0;
    std::shared_ptr<Beauty> Picture;
    std::string PlacementPath;
    std::int32_t Hearts = 0;
    std::int32_t RewardGold = 0;
    std::vector<std::shared_ptr<LevelItem>> Items;
    std::map<std::int32_t, std::shared_ptr<LevelItem>> ItemsById;
    std::vector<std::int32_t> FoundIds;
    bool IsCompleted = false;
    std::shared_ptr<LevelEditorData> Placements;
    std::int32_t PictureIndex = 0;
    std::int32_t LastFoundId = 0;
    std::shared_ptr<LevelItem> LastFoundItem;

    void Init();
    void BuildItems();
    void Reset();
    void LoadPlacement();
    void AttachPlacements();
    void FindItem(std::int32_t id);
    void SendLevelInfo(LevelInfoType type);
    // The first entry of the placement file, in file order, whose item is not found yet; none without a
    // file or when every entry's item is found.
    std::shared_ptr<ItemConfigData> GetHintTarget() const;
    bool IsUnfound(std::int32_t id) const;
    void Retry();
    void LoseHeart();
    void RestoreHearts();
    void Dispose();
    // The text of the placement file packed in the game's bundles, or none when there is no such asset.
    std::optional<std::string> ReadPackedPlacement() const;

private:
    // The level's file in the designers' folder, when one is set and holds it.
    std::optional<std::string> ReadDesignersPlacement() const;
    // Placements from a file's text; false (with a warning naming the source) when the text is empty or broken.
    bool ParsePlacement(const std::string& text, const std::string& source);
};

}  // namespace seekpix
