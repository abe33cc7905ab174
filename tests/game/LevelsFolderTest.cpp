// A level's placement file in the designers' folder (--levels-dir) comes before the bundled one; a level
// file name from the table that is no plain file name reads nothing outside the folder.
#include <gtest/gtest.h>

#include <fstream>

#include "core/paths/LevelsFolder.h"
#include "game/GameTestEnvironment.h"
#include "game/game/LevelData.h"

using namespace seekpix;

namespace {

class LevelsFolderTest : public gametest::GameFixture {
protected:
    void TearDown() override {
        LevelsFolder::Set(std::nullopt);
        GameFixture::TearDown();
    }
    static std::string File(int x) {
        return R"({"LevelId":1001,"LeveIndex":1,"ItemList":[{"Id":3010001,"Position":{"x":)" + std::to_string(x) +
               R"(,"y":0},"Scale":{"x":100,"y":100},"Rotation":0,"Offset":{"x":0,"y":0},"Size":{"x":10,"y":10}}]})";
    }
    float PlayedX(const std::string& levelFile) {
        LevelData level(PutLevel(1001, 1, 2010001, {3010001}, levelFile));
        level.Reset();
        const auto& placement = level.ItemsById.at(3010001)->Placement;
        return placement ? placement->Position.x : -1;
    }
};

TEST_F(LevelsFolderTest, APlayReadsTheDesignersFileBeforeTheBundledOne) {
    WritePlacements({{"1", File(10)}, {"..", File(20)}});
    EXPECT_EQ(PlayedX("1"), 10);  // no folder: the bundled file

    const auto folder = dir_ / "designed";
    std::filesystem::create_directories(folder / "sub");
    std::ofstream(folder / "1.json") << File(55);
    std::ofstream(dir_ / "...json") << File(66);
    LevelsFolder::Set(folder);
    EXPECT_EQ(PlayedX("1"), 55);
    EXPECT_EQ(LevelsFolder::FileOf("1"), folder / "1.json");
    // Names that could leave the folder name no file there: the bundled file plays.
    for (const char* name : {"..", "../1", "sub/1", "/etc/passwd", ""}) EXPECT_EQ(LevelsFolder::FileOf(name), std::nullopt) << name;
    EXPECT_EQ(PlayedX(".."), 20);
    // A folder without the level's file leaves the bundled one too, and so does a file there that is broken
    // or empty: a designer's half-written file must not take the level's items away.
    std::filesystem::remove(folder / "1.json");
    EXPECT_EQ(PlayedX("1"), 10);
    for (const char* broken : {R"({"ItemList":[{"Id": )", ""}) {
        std::ofstream(folder / "1.json") << broken;
        EXPECT_EQ(PlayedX("1"), 10) << broken;
    }
}

}  // namespace
