/*
 * Works out which level a counter plays and where its items lie, from the content and the save
 * file alone. ForCounter picks a table row through LevelNumberFor, reads that level's placement
 * text and gives each item one tap area. PointAt and Contains work on such an area in opposite
 * directions: one goes from the rectangle out to the items root, the other back. SavedCounter
 * supplies the counter to start from, and nothing is kept between calls.
 */
#include "app/AutoplayRoute.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>

#include <nlohmann/json.hpp>

#include "config/tables/LevelConfig.h"
#include "core/assets/ResourceManager.h"
#include "core/paths/LevelsFolder.h"
#include "core/paths/PathConfig.h"
#include "core/userdata/MainViewData.h"
#include "game/game/LevelEditorData.h"
#include "platform/engine/assets/TextAsset.h"

namespace seekpix::app {

using plat::engine::Vector2;

// Offset and size are scaled first, then turned, then moved to the position; Contains undoes these
// steps in reverse, so a change here needs its counterpart there.
Vector2 AutoplayTapArea::PointAt(float u, float v) const {
    const float lx = (offset.x + u * size.x) * scale.x, ly = (offset.y + v * size.y) * scale.y;
    const float r = rotationDegrees * std::numbers::pi_v<float> / 180;
    return {position.x + lx * std::cos(r) - ly * std::sin(r), position.y + lx * std::sin(r) + ly * std::cos(r)};
}

bool AutoplayTapArea::Contains(Vector2 point, float margin) const {
    const float r = -rotationDegrees * std::numbers::pi_v<float> / 180;
    const float dx = point.x - position.x, dy = point.y - position.y;
    const float lx = dx * std::cos(r) - dy * std::sin(r), ly = dx * std::sin(r) + dy * std::cos(r);
    // A zero scale leaves no area to hit and would make the divisions below divide by zero.
    if (scale.x == 0 || scale.y == 0) return false;
    const float x = lx / scale.x - offset.x, y = ly / scale.y - offset.y;
    // The margin is given in items root units, so it is divided by the scale: 0.4 at scale 2
    // becomes 0.2 here. The absolute value keeps it growing the area when the scale is mirrored.
    const float mx = margin / std::fabs(scale.x), my = margin / std::fabs(scale.y);
    return std::fabs(x) <= size.x / 2 + mx && std::fabs(y) <= size.y / 2 + my;
}

std::int32_t AutoplayRoute::LevelNumberFor(std::int32_t counter, std::int32_t maxNumber) {
    if (maxNumber <= 0) return 0;
    // With 10 levels, counter 23 plays 3, counter 20 has remainder 0 and plays 10, and counter 0
    // plays 1.
    const std::int32_t k = counter % maxNumber;
    if (k != 0) return k;
    return counter / maxNumber >= 1 ? maxNumber : 1;
}

std::optional<AutoplayLevel> AutoplayRoute::ForCounter(std::int32_t counter, std::string& reason) {
    std::int32_t maxNumber = 0;
    for (const auto& row : LevelConfig::Instance().GetAll()) maxNumber = std::max(maxNumber, row->LevelIndex);
    const std::int32_t number = LevelNumberFor(counter, maxNumber);
    std::shared_ptr<LevelConfigData> level;
    for (const auto& row : LevelConfig::Instance().GetAll())
        if (row->LevelIndex == number) level = row;  // a repeated number plays the later row
    if (!level) {
        reason = "the level table has no level " + std::to_string(number) + " for counter " + std::to_string(counter);
        return std::nullopt;
    }
    AutoplayLevel out{counter, number, level->Id, {}};

    // The file the game plays: the designers' folder's when one is given, else the packed one.
    std::string text = LevelsFolder::Read(level->LevelFile).value_or(std::string());
    if (text.empty()) {
        const std::string path = PathConfig::Format(PathConfig::LevelDataFormat, level->LevelFile);
        if (auto asset = ResourceManager::Instance().LoadAsset<plat::engine::TextAsset>(path)) {
            text = asset->text();
            ResourceManager::Instance().ReleaseAsset(asset, false);
        }
    }
    LevelEditorData placements;
    if (!text.empty()) placements = LevelEditorData::Parse(text);
    std::set<std::int32_t> seen;
    for (std::int32_t id : level->ItemIds) {
        // Id 0 and repeats are dropped: 5, 0, 5, 7 gives items 5 and 7.
        if (id == 0 || !seen.insert(id).second) continue;
        AutoplayItem item{id, {{0, 0}, {1, 1}, 0, {0, 0}, {TemplateTapSize, TemplateTapSize}}, false};
        // The last entry of an item places it.
        for (const auto& entry : placements.ItemList) {
            if (!entry || entry->Id != id) continue;
            // Lengths and scale are stored in hundredths, so a position of 250 becomes 2.5; the
            // rotation is already in degrees.
            item.area = {entry->Position / 100, entry->Scale / 100, entry->Rotation, entry->Offset / 100, entry->Size / 100};
            item.placed = true;
        }
        out.items.push_back(item);
    }
    return out;
}

std::int32_t AutoplayRoute::SavedCounter(const std::string& dataDir) {
    const auto file = std::filesystem::path(dataDir) / PathConfig::Format(PathConfig::SaveFileRelativeFormat,
                                                                          MainViewData::RecordName);
    std::ifstream in(file);
    if (!in) return 1;
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // falls back to 1 below.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) return 1;
    const auto it = json.find("LevelCounter");
    return it != json.end() && it->is_number_integer() ? it->get<std::int32_t>() : 1;
}

}  // namespace seekpix::app
