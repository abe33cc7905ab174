// A level refined in the editor plays at once: given the designers' folder, the level scene puts each item
// where the folder's file says (as the editor writes it), not where the packed file does.
#include <gtest/gtest.h>

#include <fstream>

#include "core/paths/LevelsFolder.h"
#include "game/levelscene/LevelSceneTestEnvironment.h"
#include "platform/engine/Transform.h"

using namespace seekpix;

namespace {

class EditedLevelPlaysTest : public gametest::LevelSceneFixture {
protected:
    void TearDown() override {
        LevelsFolder::Set(std::nullopt);
        LevelSceneFixture::TearDown();
    }
};

TEST_F(EditedLevelPlaysTest, TheLevelSceneTakesTheDesignersFileBeforeThePackedOne) {
    PutLevel(1001, 1, 2010001, {3010001, 3010002}, "1");
    WriteContent({{"1", gametest::Placements(1001, 1, {gametest::Entry(3010001, 10, 10), gametest::Entry(3010002, 20, 20)})}});
    // The file as the editor saves it: the level's picture index for a name, whole numbers.
    LevelEditorData edited;
    edited.LevelId = 1001;
    edited.LeveIndex = 1;
    for (auto [id, x, y] : {std::tuple{3010001, -300, 400}, std::tuple{3010002, 300, -400}}) {
        auto e = std::make_shared<ItemConfigData>();
        e->Id = id;
        e->Position = {static_cast<float>(x), static_cast<float>(y)};
        e->Scale = {100, 100};
        e->Size = {100, 50};
        edited.ItemList.push_back(e);
    }
    const auto folder = dir_ / "levels";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "1.json") << edited.ToJson();
    LevelsFolder::Set(folder);

    BuildScene();
    StartPlay();
    ASSERT_EQ(manager->ItemComponents.size(), 2u);
    const auto at = [&](std::int32_t id) { return manager->ItemComponents.at(id)->transform().position(); };
    EXPECT_NEAR(at(3010001).x, -3, 1e-5);
    EXPECT_NEAR(at(3010001).y, 4, 1e-5);
    EXPECT_NEAR(at(3010002).x, 3, 1e-5);
    EXPECT_NEAR(at(3010002).y, -4, 1e-5);
}

}  // namespace
