/*
 * Plays levels by broadcasting gameplay events and checks how GameProxy picks the current level,
 * counts completions and collects pictures. The fixture registers a GameFacade, which makes the
 * proxy available under its name, and the tests then act through events or on the proxy directly.
 * Levels are put in the table first, then Game_InitGameLevelData loads them, and Game_Start2Game
 * starts play. The level counter and the highest level number are static and are set again around
 * each test.
 */
#include <gtest/gtest.h>

#include "game/GameTestEnvironment.h"
#include "game/collection/BeautyDataStore.h"
#include "game/game/GameFacade.h"
#include "game/game/GameProxy.h"
#include "game/mainview/MainUserState.h"
#include "platform/mvc/Facade.h"

using namespace seekpix;

namespace {

class GameProxyTest : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Set before the module registers, so that the proxy starts from known values.
        GameProxy::MaxLevelNumber = 0;
        MainUserState::LevelCounter = 1;
        facade_ = std::make_shared<GameFacade>();
        facade_->OnRegisterModule();
        proxy_ = std::dynamic_pointer_cast<GameProxy>(plat::mvc::Facade::GetInstance().RetrieveProxy(GameProxy::NAME));
    }
    void TearDown() override {
        facade_->OnRemoveModule();
        GameProxy::MaxLevelNumber = 0;
        MainUserState::LevelCounter = 0;
        GameFixture::TearDown();
    }
    // Levels numbered 1..count, ids 1000 + number, pictures 2010000 + number, two items each.
    static void PutLevels(int count) {
        // Item ids step by two per level, so no two levels share one: level 1 has 3010002 and
        // 3010003, level 2 has 3010004 and 3010005.
        for (int n = 1; n <= count; ++n) PutLevel(1000 + n, n, 2010000 + n, {3010000 + 2 * n, 3010001 + 2 * n});
    }
    void FindAll() {
        // The last find completes the level and moves CurrentLevel on. The loop's range was taken
        // before that, so it relies on the old level staying alive until it ends.
        for (const auto& item : proxy_->CurrentLevel->Items)
            EventCenter::Broadcast<std::int32_t>(EventId::Game_FindOneItem, item->Id);
    }

    std::shared_ptr<GameFacade> facade_;
    std::shared_ptr<GameProxy> proxy_;
};

TEST_F(GameProxyTest, TheCounterSelectsALevelNumberThatWrapsAroundTheTable) {
    // A multiple of 60 gives 60 and not 0, and a counter of 0 counts as 1.
    const std::pair<int, int> cases[] = {{1, 1}, {59, 59}, {60, 60}, {61, 1}, {119, 59}, {120, 60}, {121, 1}, {0, 1}};
    for (const auto& [counter, number] : cases) EXPECT_EQ(GameProxy::SelectNumber(counter, 60), number) << counter;
    // An empty table has no number to select, so the answer is 0.
    EXPECT_EQ(GameProxy::SelectNumber(7, 0), 0);

    PutLevels(3);
    MainUserState::LevelCounter = 5;
    EventCenter::Broadcast(EventId::Game_InitGameLevelData);
    EXPECT_EQ(GameProxy::MaxLevelNumber, 3);
    ASSERT_NE(proxy_->CurrentLevel, nullptr);
    EXPECT_EQ(proxy_->CurrentLevel->LevelNumber, 2);
}

TEST_F(GameProxyTest, ANumberWithoutALevelKeepsTheCurrentOne) {
    // Three levels, but the highest number is 5, and the counter wraps at that: counter 5 below
    // gives level 5, where wrapping at the count of 3 would give 2.
    for (int n : {1, 2, 5}) PutLevel(1000 + n, n, 2010000 + n, {3010000 + n});
    EventCenter::Broadcast(EventId::Game_InitGameLevelData);
    EXPECT_EQ(proxy_->CurrentLevel->LevelNumber, 1);
    MainUserState::LevelCounter = 3;  // selects 3, which the table lacks
    proxy_->SelectCurrentLevel();
    EXPECT_EQ(proxy_->CurrentLevel->LevelNumber, 1);
    MainUserState::LevelCounter = 5;
    proxy_->SelectCurrentLevel();
    EXPECT_EQ(proxy_->CurrentLevel->LevelNumber, 5);
}

TEST_F(GameProxyTest, WithoutLevelsEveryGameplayEventDoesNothing) {
    gametest::EventRecorder events;
    EventCenter::Broadcast(EventId::Game_InitGameLevelData);
    EXPECT_EQ(proxy_->CurrentLevel, nullptr);
    EventCenter::Broadcast(EventId::Game_Start2Game);
    EventCenter::Broadcast<std::int32_t>(EventId::Game_FindOneItem, 3010002);
    EventCenter::Broadcast<plat::engine::Vector3>(EventId::Game_LoseOneHeart, {1, 2, 0});
    EventCenter::Broadcast(EventId::Game_LevelRecoveryHeartNum);
    EventCenter::Broadcast(EventId::Game_RetryLevel);
    EventCenter::Broadcast<std::int32_t>(EventId::Game_LevelCompleted, 1001);
    EventCenter::Broadcast(EventId::Game_StartNextLevel);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"LevelCompleted(1001)"});  // only the test's own broadcast
    EXPECT_EQ(MainUserState::LevelCounter, 1);
}

TEST_F(GameProxyTest, CompletingALevelRecordsItsPictureOnceAndMovesToTheNext) {
    PutLevels(2);
    // Added before the load, because Game_InitGameLevelData builds the collection from the stored
    // ids.
    BeautyDataStore::AddCompleted(2010002);  // level 2 was finished in an earlier run
    MainUserState::LevelCounter = 2;
    EventCenter::Broadcast(EventId::Game_InitGameLevelData);
    ASSERT_EQ(proxy_->Collection.size(), 1u);
    EXPECT_EQ(proxy_->Collection[0]->Id, 2010002);

    gametest::EventRecorder events;
    EventCenter::Broadcast(EventId::Game_Start2Game);
    FindAll();
    // Level 2 again: the picture is already in the collection and is not added twice.
    EXPECT_EQ(proxy_->Collection.size(), 1u);
    EXPECT_EQ(MainUserState::LevelCounter, 3);
    EXPECT_EQ(proxy_->CurrentLevel->LevelNumber, 1);  // counter 3 wraps to level 1

    // Empties the recorder, so the next Take shows just what Game_StartNextLevel sets off. The
    // completion has already selected the next level; that event only announces it.
    events.Take();
    EventCenter::Broadcast(EventId::Game_StartNextLevel);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"UpdateNewLevelInfo"});
    FindAll();
    EXPECT_EQ(proxy_->Collection.size(), 2u);
    EXPECT_EQ(proxy_->Collection[1]->Id, 2010001);
    EXPECT_EQ(BeautyDataStore::CompletedIds(), (std::vector<std::int32_t>{2010002, 2010001}));
    EXPECT_EQ(MainUserState::LevelCounter, 4);
}

TEST_F(GameProxyTest, ACompletionOfAnotherLevelOrOfAnUnfinishedOneChangesNothing) {
    PutLevels(2);
    EventCenter::Broadcast(EventId::Game_InitGameLevelData);
    EventCenter::Broadcast(EventId::Game_Start2Game);
    // A completion counts only when the id is that of the current level and the level is marked
    // completed; each of the two broadcasts breaks one condition.
    EventCenter::Broadcast<std::int32_t>(EventId::Game_LevelCompleted, 1001);  // not completed
    proxy_->CurrentLevel->IsCompleted = true;
    EventCenter::Broadcast<std::int32_t>(EventId::Game_LevelCompleted, 1002);  // another level
    EXPECT_EQ(MainUserState::LevelCounter, 1);
    EXPECT_TRUE(proxy_->Collection.empty());
}

TEST_F(GameProxyTest, TheRulesDriveTheCurrentLevelsHearts) {
    PutLevels(1);
    EventCenter::Broadcast(EventId::Game_InitGameLevelData);
    EventCenter::Broadcast(EventId::Game_Start2Game);
    const auto& level = *proxy_->CurrentLevel;
    for (int i = 0; i < 4; ++i) EventCenter::Broadcast<plat::engine::Vector3>(EventId::Game_LoseOneHeart, {0, 0, 0});
    EXPECT_EQ(level.Hearts, 0);
    EventCenter::Broadcast(EventId::Game_LevelRecoveryHeartNum);
    EXPECT_EQ(level.Hearts, 3);
    // One of the level's two items, so the level stays unfinished and CurrentLevel doesn't move,
    // which keeps the reference above valid.
    EventCenter::Broadcast<std::int32_t>(EventId::Game_FindOneItem, 3010002);
    EventCenter::Broadcast(EventId::Game_RetryLevel);
    EXPECT_TRUE(level.FoundIds.empty());
}

}  // namespace
