/*
 * Builds a level's fixed part from its table row, then runs each play as a small state machine
 * over hearts, found ids and the completion flag. Reset prepares a play silently: it reads the
 * placement text from one of two sources, parses it and hands the entries to the items. Finds,
 * heart changes and retries alter the state first and then go through SendLevelInfo, so listeners
 * that read the level see the new values.
 */
#include "game/game/LevelData.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/events/EventCenter.h"
#include "core/assets/ResourceManager.h"
#include "core/constants/ConstStrings.h"
#include "core/paths/LevelsFolder.h"
#include "core/paths/PathConfig.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/assets/TextAsset.h"
#include "ui/helpers/AppConstants.h"

namespace seekpix {

LevelData::LevelData(std::shared_ptr<LevelConfigData> row) : Config(std::move(row)), RewardGold(LevelRewardGold) {
    // Without a row the level keeps id 0, no items and an empty placement path, which makes
    // LoadPlacement return at once.
    if (Config) Init();
}

void LevelData::Init() {
    Id = Config->Id;
    LevelNumber = Config->LevelIndex;
    const std::int32_t pictureId = Config->PictureId;
    PictureIndex = pictureId - AppConstants::PictureIdBase;
    Picture = std::make_shared<Beauty>(pictureId);
    PlacementPath = PathConfig::Format(PathConfig::LevelDataFormat, Config->LevelFile);
    BuildItems();
    RewardGold = LevelRewardGold;
}

void LevelData::BuildItems() {
    Items.clear();
    ItemsById.clear();
    if (!Config) return;
    // For a row listing 5, 0, 7, 5, Items gets three objects and ItemsById two keys, with 5
    // leading to the later object. Completion counts the keys, so two finds finish that level.
    for (std::int32_t id : Config->ItemIds) {
        if (id == 0) continue;
        auto item = std::make_shared<LevelItem>(id);
        Items.push_back(item);
        ItemsById[id] = std::move(item);
    }
}

void LevelData::Reset() {
    // Loading has to precede AttachPlacements, which reads what was loaded. If nothing usable is
    // read, the placements of an earlier play are attached again.
    LoadPlacement();
    IsCompleted = false;
    Hearts = StartHearts;
    FoundIds.clear();
    AttachPlacements();
}

std::optional<std::string> LevelData::ReadDesignersPlacement() const {
    if (!Config) return std::nullopt;
    try {
        return LevelsFolder::Read(Config->LevelFile);
    } catch (const plat::engine::IOException& error) {
        plat::engine::Debug::LogWarning(PlacementUnusedText + std::string(error.what()));
        return std::nullopt;
    }
}

std::optional<std::string> LevelData::ReadPackedPlacement() const {
    if (PlacementPath.empty()) return std::nullopt;
    ResourceManager& resources = ResourceManager::Instance();
    const auto asset = resources.LoadAsset<plat::engine::TextAsset>(PlacementPath);
    if (!asset) return std::nullopt;
    std::string text = asset->text();
    // The text is read now; the asset may go back to the cache's eviction list.
    resources.ReleaseAsset(asset, false);
    return text;
}

void LevelData::LoadPlacement() {
    if (PlacementPath.empty()) return;
    // A designer's folder (--levels-dir) comes before the bundled file, so that a refined level plays at once.
    // A broken file must not stop the level from being played: it is treated as missing, so a designer's
    // broken file gives way to the bundled one.
    if (std::optional<std::string> designed = ReadDesignersPlacement()) {
        // An empty designer's file also falls through to the bundled one, since ParsePlacement
        // returns false for it.
        if (ParsePlacement(*designed, LevelsFolder::FileOf(Config->LevelFile)->string())) return;
    }
    if (std::optional<std::string> packed = ReadPackedPlacement()) ParsePlacement(*packed, PlacementPath);
}

bool LevelData::ParsePlacement(const std::string& text, const std::string& source) {
    if (text.empty()) return false;
    try {
        // The member is assigned only after Parse has returned, so a throw leaves the earlier
        // placements whole.
        Placements = std::make_shared<LevelEditorData>(LevelEditorData::Parse(text));
        return true;
    } catch (const plat::engine::FormatException& error) {
        plat::engine::Debug::LogWarning(PlacementUnusedText + source + ": " + error.what());
        return false;
    }
}

void LevelData::AttachPlacements() {
    if (!Placements) return;
    for (const auto& entry : Placements->ItemList) {
        if (!entry) continue;
        const auto it = ItemsById.find(entry->Id);
        // When the file holds several entries for one id, the last one in file order stays
        // attached. Entries for ids outside this level are skipped.
        if (it != ItemsById.end()) it->second->Placement = entry;
    }
}

void LevelData::FindItem(std::int32_t id) {
    // The items of the level are the distinct non-zero ids of its row: exactly the keys of ItemsById.
    const auto item = ItemsById.find(id);
    if (item == ItemsById.end()) return;
    // A repeated find plays no sound and adds no id, which keeps FoundIds free of duplicates and
    // its size comparable with ItemsById. The update below is still sent.
    if (IsUnfound(id)) {
        LastFoundId = id;
        LastFoundItem = item->second;
        FoundIds.push_back(id);
        if (FoundIds.size() == ItemsById.size()) {
            AudioManager::Instance().PlaySound(ConstStrings::LastClick, false);
            IsCompleted = true;
        } else {
            AudioManager::Instance().PlaySound(ConstStrings::CorrectClick, false);
        }
    }
    SendLevelInfo(LevelInfoType::ItemNum);
}

void LevelData::SendLevelInfo(LevelInfoType type) {
    // The change is announced before completion, because the completion handler in GameProxy may
    // make another level current.
    EventCenter::Broadcast<std::int32_t, LevelInfoType>(EventId::Game_UpdateLevelInfo, Id, type);
    if (IsCompleted) EventCenter::Broadcast<std::int32_t>(EventId::Game_LevelCompleted, Id);
}

std::shared_ptr<ItemConfigData> LevelData::GetHintTarget() const {
    if (!Placements) return nullptr;
    for (const auto& entry : Placements->ItemList)
        if (entry && IsUnfound(entry->Id)) return entry;
    return nullptr;
}

bool LevelData::IsUnfound(std::int32_t id) const { return std::find(FoundIds.begin(), FoundIds.end(), id) == FoundIds.end(); }

void LevelData::Retry() {
    FoundIds.clear();
    // Must be cleared before sending, or SendLevelInfo would report the restarted level as
    // completed.
    IsCompleted = false;
    Hearts = StartHearts;
    SendLevelInfo(LevelInfoType::Retry);
}

void LevelData::LoseHeart() {
    // From 3 hearts, three losses send three updates and leave 0; a further loss changes nothing
    // and sends nothing.
    if (Hearts <= 0) return;
    --Hearts;
    SendLevelInfo(LevelInfoType::HeartNum);
}

void LevelData::RestoreHearts() {
    Hearts = StartHearts;
    SendLevelInfo(LevelInfoType::HeartNum);
}

void LevelData::Dispose() {
    if (Picture) Picture->Clear();
    // Goes through Items rather than the map, so that an object displaced from the map by a
    // repeated id is cleared too.
    for (const auto& item : Items)
        if (item) item->Clear();
    ItemsById.clear();
    Items.clear();
    PlacementPath.clear();
}

}  // namespace seekpix
