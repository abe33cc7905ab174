#include <gtest/gtest.h>

#include "game/GameTestEnvironment.h"
#include "game/game/LevelData.h"

using namespace seekpix;

namespace {

class LevelDataTest : public gametest::GameFixture {};

// One placement entry at (x, 0) with a 10 x 10 tap area.
std::string Entry(int id, int x) {
    return R"({"Id":)" + std::to_string(id) + R"(,"Position":{"x":)" + std::to_string(x) +
           R"(,"y":0},"Scale":{"x":100,"y":100},"Rotation":0,"Offset":{"x":0,"y":0},"Size":{"x":10,"y":10}})";
}

TEST_F(LevelDataTest, BuildsTheLevelFromItsRow) {
    LevelData level(PutLevel(1005, 5, 2010007, {3010001, 0, 3010002, 3010001}, "level_5"));
    EXPECT_EQ(level.Id, 1005);
    EXPECT_EQ(level.LevelNumber, 5);
    EXPECT_EQ(level.PictureIndex, 7);
    EXPECT_EQ(level.RewardGold, 30);
    EXPECT_EQ(level.PlacementPath, "Assets/GameRes/LevelData/level_5.json");
    ASSERT_NE(level.Picture, nullptr);
    EXPECT_EQ(level.Picture->SpritePath, "Assets/GameRes/Sprites/Beauties/beauty_2010007.png");
    // A 0 is skipped; a repeated id stays in the list twice and once in the map, under its later item.
    ASSERT_EQ(level.Items.size(), 3u);
    EXPECT_EQ(level.ItemsById.size(), 2u);
    EXPECT_EQ(level.ItemsById.at(3010001), level.Items[2]);
    EXPECT_EQ(level.Items[0]->SceneSpritePath, "Assets/GameRes/Sprites/Items/item_3010001.png");
    EXPECT_EQ(level.Items[0]->IconSpritePath, "Assets/GameRes/Sprites/Icon/icon_3010001.png");
    EXPECT_EQ(level.Items[0]->Slot, -1);
    // Picture and item ids without rows give empty models, never a failure.
    EXPECT_EQ(Beauty(2019999).SpritePath, "");
    EXPECT_EQ(Beauty(2019999).GetSprite(), nullptr);
    EXPECT_EQ(LevelItem(3999999).SceneSpritePath, "");
}

TEST_F(LevelDataTest, HintTargetFollowsTheFileOrderAndSkipsItemsItDoesNotPlace) {
    WritePlacements({{"level_1", R"({"LevelId":1001,"LeveIndex":1,"ItemList":[)" + Entry(3010001, 10) + "," +
                                      Entry(3010003, 30) + "," + Entry(3099999, 99) + "]}"}});
    LevelData level(PutLevel(1001, 1, 2010001, {3010001, 3010002, 3010003}, "level_1"));
    level.Reset();
    EXPECT_EQ(level.Hearts, 3);
    EXPECT_EQ(level.ItemsById.at(3010001)->Placement->Position.x, 10);
    EXPECT_EQ(level.ItemsById.at(3010002)->Placement, nullptr);
    EXPECT_EQ(level.ItemsById.at(3010003)->Placement->Position.x, 30);

    EXPECT_EQ(level.GetHintTarget()->Id, 3010001);
    level.FindItem(3010001);
    EXPECT_EQ(level.GetHintTarget()->Id, 3010003);
    level.FindItem(3010003);
    // The second item has no entry; the entry of an id outside the level stays a target, as the file says.
    EXPECT_EQ(level.GetHintTarget()->Id, 3099999);
}

TEST_F(LevelDataTest, FindingReportsEachFindAndCompletesOnTheDistinctNonZeroIds) {
    gametest::EventRecorder events;
    // A row that repeats an id and holds a 0 would never complete if every entry had to be found.
    LevelData level(PutLevel(1001, 1, 2010001, {3010001, 0, 3010002, 3010001}));
    level.Reset();

    level.FindItem(3020001);  // another level's item
    level.FindItem(0);
    EXPECT_EQ(events.Take(), std::vector<std::string>{});

    level.FindItem(3010001);
    level.FindItem(3010001);  // found before: only the update repeats
    EXPECT_EQ(level.FoundIds, std::vector<std::int32_t>{3010001});
    EXPECT_FALSE(level.IsCompleted);
    level.FindItem(3010002);
    EXPECT_TRUE(level.IsCompleted);
    EXPECT_EQ(level.LastFoundId, 3010002);
    EXPECT_EQ(level.LastFoundItem, level.ItemsById.at(3010002));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"UpdateLevelInfo(1001,ItemNum)", "UpdateLevelInfo(1001,ItemNum)",
                                                       "UpdateLevelInfo(1001,ItemNum)", "LevelCompleted(1001)"}));
}

TEST_F(LevelDataTest, HeartsFallToZeroAndComeBackWithRetryOrRevive) {
    gametest::EventRecorder events;
    LevelData level(PutLevel(1001, 1, 2010001, {3010001, 3010002}));
    level.Reset();
    level.FindItem(3010001);
    events.Take();
    for (int i = 0; i < 4; ++i) level.LoseHeart();  // the fourth, at 0, sends nothing
    EXPECT_EQ(level.Hearts, 0);
    level.RestoreHearts();
    EXPECT_EQ(level.Hearts, 3);
    level.Retry();
    EXPECT_TRUE(level.FoundIds.empty());
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"UpdateLevelInfo(1001,HeartNum)", "UpdateLevelInfo(1001,HeartNum)",
                                                       "UpdateLevelInfo(1001,HeartNum)", "UpdateLevelInfo(1001,HeartNum)",
                                                       "UpdateLevelInfo(1001,Retry)"}));
}

TEST_F(LevelDataTest, AMalformedOrMissingPlacementFileKeepsTheLevelPlayable) {
    WritePlacements({{"level_1", R"({"ItemList":[)" + Entry(3010001, 10) + "]}"}, {"level_2", R"({"ItemList":[{"Id": )"},
                     {"level_3", ""}});
    LevelData level(PutLevel(1001, 1, 2010001, {3010001}, "level_1"));
    level.Reset();
    const auto placements = level.Placements;
    ASSERT_NE(placements, nullptr);

    // The same level pointed at a broken file, then at an empty one, then at none: the last good placements stay.
    for (const char* file : {"level_2", "level_3", "level_4"}) {
        SCOPED_TRACE(file);
        level.PlacementPath = PathConfig::Format(PathConfig::LevelDataFormat, file);
        EXPECT_NO_THROW(level.Reset());
        EXPECT_EQ(level.Placements, placements);
        EXPECT_EQ(level.Hearts, 3);
    }
    const std::string broken = PathConfig::Format(PathConfig::LevelDataFormat, "level_2");
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [&](const std::string& line) {
                                return line.find(LevelData::PlacementUnusedText) != std::string::npos &&
                                       line.find(broken) != std::string::npos;
                            }),
              1);
    // A level that never had a file has no placements and no hint target.
    LevelData fresh(PutLevel(1004, 4, 2010004, {3010001}, "level_4"));
    fresh.Reset();
    EXPECT_EQ(fresh.Placements, nullptr);
    EXPECT_EQ(fresh.GetHintTarget(), nullptr);
}

}  // namespace
