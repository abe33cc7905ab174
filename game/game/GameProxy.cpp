/*
 * Turns gameplay events into calls on the current level's model, which does the counting of hearts
 * and items itself. The levels must be built first: until one has been selected, the play handlers
 * find no CurrentLevel and do nothing. On completion the proxy records the picture, finishes the
 * level in the player's state and selects again, so the choice is already made when the event to
 * start the next level arrives. That event resets the model before the new level is announced.
 */
#include "game/game/GameProxy.h"

#include <algorithm>

#include "config/tables/LevelConfig.h"
#include "core/events/EventCenter.h"
#include "game/collection/BeautyDataStore.h"
#include "game/mainview/MainUserState.h"

namespace seekpix {

GameProxy::GameProxy() : Proxy(NAME) {}

void GameProxy::OnRegister() {
    EventCenter::AddListener(EventId::Game_InitGameLevelData, this, &GameProxy::OnInitGameLevelData);
    EventCenter::AddListener(EventId::Game_Start2Game, this, &GameProxy::OnStart2Game);
    EventCenter::AddListener(EventId::Game_FindOneItem, this, &GameProxy::OnFindOneItem);
    EventCenter::AddListener(EventId::Game_LoseOneHeart, this, &GameProxy::OnLoseOneHeart);
    EventCenter::AddListener(EventId::Game_LevelRecoveryHeartNum, this, &GameProxy::OnLevelRecoveryHeartNum);
    EventCenter::AddListener(EventId::Game_RetryLevel, this, &GameProxy::OnRetryLevel);
    EventCenter::AddListener(EventId::Game_LevelCompleted, this, &GameProxy::OnLevelCompleted);
    EventCenter::AddListener(EventId::Game_StartNextLevel, this, &GameProxy::OnStartNextLevel);
}

// Mirrors OnRegister pair by pair; a listener added there needs its removal here with the same
// event and method.
void GameProxy::OnRemove() {
    EventCenter::RemoveListener(EventId::Game_InitGameLevelData, this, &GameProxy::OnInitGameLevelData);
    EventCenter::RemoveListener(EventId::Game_Start2Game, this, &GameProxy::OnStart2Game);
    EventCenter::RemoveListener(EventId::Game_FindOneItem, this, &GameProxy::OnFindOneItem);
    EventCenter::RemoveListener(EventId::Game_LoseOneHeart, this, &GameProxy::OnLoseOneHeart);
    EventCenter::RemoveListener(EventId::Game_LevelRecoveryHeartNum, this, &GameProxy::OnLevelRecoveryHeartNum);
    EventCenter::RemoveListener(EventId::Game_RetryLevel, this, &GameProxy::OnRetryLevel);
    EventCenter::RemoveListener(EventId::Game_LevelCompleted, this, &GameProxy::OnLevelCompleted);
    EventCenter::RemoveListener(EventId::Game_StartNextLevel, this, &GameProxy::OnStartNextLevel);
}

std::int32_t GameProxy::SelectNumber(std::int32_t n, std::int32_t maxNumber) {
    // A zero maximum would make the remainder divide by zero. With 5 levels, counter 7 gives 2;
    // counter 10 leaves remainder 0 and 10 / 5 = 2, so it gives 5; counter 0 also leaves 0, but 0
    // / 5 = 0, so it gives 1.
    if (maxNumber == 0) return 0;
    std::int32_t k = n % maxNumber;
    if (k == 0) k = n / maxNumber >= 1 ? maxNumber : 1;
    return k;
}

void GameProxy::SelectCurrentLevel() {
    if (MaxLevelNumber == 0) return;
    const auto found = LevelsByNumber.find(SelectNumber(MainUserState::LevelCounter, MaxLevelNumber));
    if (found != LevelsByNumber.end()) CurrentLevel = found->second;
}

void GameProxy::AddIfCompleted(const std::shared_ptr<LevelData>& level) {
    if (level && level->Picture && BeautyDataStore::IsCompleted(level->Picture->Id)) Collection.push_back(level->Picture);
}

void GameProxy::OnInitGameLevelData() {
    LevelsById.clear();
    LevelsByNumber.clear();
    Collection.clear();
    for (const auto& row : LevelConfig::Instance().GetAll()) {
        if (!row) continue;
        auto level = std::make_shared<LevelData>(row);
        LevelsById[level->Id] = level;
        // When two rows share a level number, the later one takes the place here, while both stay
        // in LevelsById.
        LevelsByNumber[level->LevelNumber] = level;
        MaxLevelNumber = std::max(MaxLevelNumber, level->LevelNumber);
        AddIfCompleted(level);
    }
    SelectCurrentLevel();
}

void GameProxy::OnStart2Game() {
    if (CurrentLevel) CurrentLevel->Reset();
}

void GameProxy::OnFindOneItem(std::int32_t id) {
    if (CurrentLevel) CurrentLevel->FindItem(id);
}

void GameProxy::OnLoseOneHeart(plat::engine::Vector3 /*point*/) {
    if (CurrentLevel) CurrentLevel->LoseHeart();
}

void GameProxy::OnLevelRecoveryHeartNum() {
    if (CurrentLevel) CurrentLevel->RestoreHearts();
}

void GameProxy::OnRetryLevel() {
    if (CurrentLevel) CurrentLevel->Retry();
}

void GameProxy::OnLevelCompleted(std::int32_t levelId) {
    // Once the selection below has moved to another level, a repeated event for the old one no
    // longer matches the id and is ignored.
    if (!CurrentLevel || !CurrentLevel->IsCompleted || CurrentLevel->Id != levelId) return;
    const std::shared_ptr<Beauty>& picture = CurrentLevel->Picture;
    if (picture) {
        BeautyDataStore::AddCompleted(picture->Id);
        // The search compares pointers, so replaying this level does not add its picture again.
        if (std::find(Collection.begin(), Collection.end(), picture) == Collection.end()) Collection.push_back(picture);
    }
    // Comes before the selection, which reads the level counter afresh.
    MainUserState::OnLevelFinished();
    SelectCurrentLevel();
}

void GameProxy::OnStartNextLevel() {
    if (!CurrentLevel) return;
    // Reset sends no event itself, so listeners hear of the level only once its hearts, found ids
    // and placements are ready.
    CurrentLevel->Reset();
    EventCenter::Broadcast(EventId::Game_UpdateNewLevelInfo);
}

}  // namespace seekpix
