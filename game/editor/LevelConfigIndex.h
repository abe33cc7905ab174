#pragma once
// The level editor's own index of the levels: one LevelData per row of the level table, by level id and by
// level number, built from the table as it stands (a later row with the same key replaces an earlier one).
// Independent of the game rules' levels, so that the editor never touches a play's state.
#include <cstdint>
#include <map>
#include <memory>

#include "core/singleton/Singleton.h"
#include "game/game/LevelData.h"

namespace seekpix {

class LevelConfigIndex : public Singleton<LevelConfigIndex> {
public:
    // Written to the engine's error log after each build, with the number of levels.
    static constexpr const char* LevelCountFormat = "Level editor: {} levels indexed";

    void Build();
    // Reloads every table the game reads, then builds again.
    void Reload();

    std::shared_ptr<LevelData> GetByNumber(std::int32_t number) const;
    const std::map<std::int32_t, std::shared_ptr<LevelData>>& GetById() const { return byId_; }
    const std::map<std::int32_t, std::shared_ptr<LevelData>>& GetAllByNumber() const { return byNumber_; }

private:
    friend class Singleton<LevelConfigIndex>;
    LevelConfigIndex() = default;

    std::map<std::int32_t, std::shared_ptr<LevelData>> byId_;
    std::map<std::int32_t, std::shared_ptr<LevelData>> byNumber_;
};

}  // namespace seekpix
