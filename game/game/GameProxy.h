#pragma once
// The rules of play. The proxy owns the model of every level for the whole run, picks the current level
// from the player's level counter, and answers the gameplay events on the current level. It also keeps the
// pictures of completed levels, in completion order, for the collection. Other modules read CurrentLevel
// and Collection directly; they change them only through events.
//
// Level selection wraps: with levels numbered 1 to M, counter n plays level n mod M, and M for a multiple
// of M; counter 0 plays level 1. A selected number without a level leaves the current level as it was.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/game/Beauty.h"
#include "game/game/LevelData.h"
#include "platform/engine/Vector3.h"
#include "platform/mvc/Proxy.h"

namespace seekpix {

class GameProxy : public plat::mvc::Proxy {
public:
    static constexpr const char* NAME = "GameProxy";

    GameProxy();

    // The highest level number seen while building levels, for the life of the process; only ever raised.
    static inline std::int32_t MaxLevelNumber = 0;
    std::map<std::int32_t, std::shared_ptr<LevelData>> LevelsByNumber;
    std::map<std::int32_t, std::shared_ptr<LevelData>> LevelsById;
    std::vector<std::shared_ptr<Beauty>> Collection;
    std::shared_ptr<LevelData> CurrentLevel;

    void OnRegister() override;
    void OnRemove() override;

    // The level number that counter n selects among levels numbered 1 to maxNumber; 0 when maxNumber is 0.
    static std::int32_t SelectNumber(std::int32_t n, std::int32_t maxNumber);
    void SelectCurrentLevel();
    void AddIfCompleted(const std::shared_ptr<LevelData>& level);

    void OnInitGameLevelData();
    void OnStart2Game();
    void OnFindOneItem(std::int32_t id);
    void OnLoseOneHeart(plat::engine::Vector3 point);
    void OnLevelRecoveryHeartNum();
    void OnRetryLevel();
    void OnLevelCompleted(std::int32_t levelId);
    void OnStartNextLevel();
};

}  // namespace seekpix
