/*
 * Turns the level table's rows into LevelData objects that both maps share, so a change made
 * through one lookup shows in the other.
 */
#include "game/editor/LevelConfigIndex.h"

#include <fmt/format.h>

#include "config/ConfigLoader.h"
#include "config/tables/AllConfigTables.h"
#include "platform/engine/Debug.h"

namespace seekpix {

void LevelConfigIndex::Build() {
    byId_.clear();
    byNumber_.clear();
    for (const auto& row : LevelConfig::Instance().GetAll()) {
        auto level = std::make_shared<LevelData>(row);
        byId_[row->Id] = level;
        byNumber_[row->LevelIndex] = std::move(level);
    }
    plat::engine::Debug::LogError(fmt::format(fmt::runtime(LevelCountFormat), byId_.size()));
}

void LevelConfigIndex::Reload() {
    // The tables come first because Build reads the level rows. Levels handed out earlier stay
    // alive with their holders but leave the index.
    PreloadConfigTables::ForEach([]<class Table>() { Table::Instance().Reload(); });
    Build();
}

std::shared_ptr<LevelData> LevelConfigIndex::GetByNumber(std::int32_t number) const {
    const auto it = byNumber_.find(number);
    return it == byNumber_.end() ? nullptr : it->second;
}

}  // namespace seekpix
