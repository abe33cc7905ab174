// The level editor run as a designer runs it, headless with content/test/editor.script: level 2 opened,
// its five items placed, the first two dragged into place, saved into --levels-dir, loaded back. The file must be the level's
// placement file with each item once and the dragged ones where they were dropped, the picture after the
// load must be the picture as saved, and the game given that folder must play the level with its items there.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/paths/LevelsFolder.h"
#include "game/game/LevelEditorData.h"
#include "integration/GameRun.h"
#include "support/sdl/RgbaImage.h"

using gametest::GameRun;
namespace fs = std::filesystem;

namespace {

using sdltest::Surface;

// Pixels of a rectangle (design pixels, from the top left) that differ between two screenshots.
int Differing(const SDL_Surface& a, const SDL_Surface& b, SDL_Rect area) {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* ra = static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch;
        const auto* rb = static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch;
        for (int x = area.x * 4; x < (area.x + area.w) * 4; ++x) n += ra[x] != rb[x];
    }
    return n;
}

}  // namespace

TEST_F(GameRun, TheEditorScriptSavesDraggedItemsAndLoadsThemBackWhereTheyWere) {
    const fs::path levels = folder / "levels";
    const fs::path shots = folder / "shots";
    const auto r = Run("--headless --editor --levels-dir '" + levels.string() + "' --script '" SEEKPIX_SOURCE_DIR
                       "/content/test/editor.script' --screenshot-dir '" + shots.string() + "' " + Common());
    ASSERT_EQ(r.status, 0) << r.output;

    // Level 2's file, named by its picture index, each item once, in placing order.
    seekpix::LevelsFolder::Set(levels);
    const auto text = seekpix::LevelsFolder::Read("2");
    seekpix::LevelsFolder::Set(std::nullopt);
    ASSERT_TRUE(text.has_value()) << r.output;
    const auto saved = seekpix::LevelEditorData::Parse(*text);
    EXPECT_EQ(saved.LevelId, 1002);
    EXPECT_EQ(saved.LeveIndex, 2);
    std::map<int, plat::engine::Vector2> at;
    std::vector<int> order;
    for (const auto& e : saved.ItemList) {
        order.push_back(e->Id);
        at[e->Id] = e->Position;
        EXPECT_GT(e->Size.x, 0);
        EXPECT_EQ(e->Scale, (plat::engine::Vector2{100, 100}));
    }
    EXPECT_EQ(order, (std::vector<int>{3010006, 3010007, 3010008, 3010009, 3010010}));
    // The first two dropped at (270, 375) and (810, 1095) on the screen: the picture's centre is (540, 735),
    // 90 pixels a world unit, y up. The others stay at the centre.
    EXPECT_EQ(at[3010006], (plat::engine::Vector2{-300, 400}));
    EXPECT_EQ(at[3010007], (plat::engine::Vector2{300, -400}));
    for (int id : {3010008, 3010009, 3010010}) EXPECT_EQ(at[id], (plat::engine::Vector2{0, 0})) << id;

    // The picture with its items after the load is the picture as saved, to the pixel.
    const Surface afterSave = sdltest::LoadRgba(shots / "editor-saved.png");
    const Surface afterLoad = sdltest::LoadRgba(shots / "editor-loaded.png");
    ASSERT_TRUE(afterSave && afterLoad) << r.output;
    const SDL_Rect picture{54, 128, 972, 1214};
    EXPECT_EQ(Differing(*afterSave, *afterLoad, picture), 0);
    EXPECT_GT(Differing(*afterSave, *sdltest::LoadRgba(shots / "editor-half-placed.png"), picture), 1000);

    // The game plays the saved level from the folder: autoplay taps each item where the file puts it, so a
    // level whose items stood anywhere else (the packed placement, say) would cost hearts instead.
    const auto play = Run("--headless --autoplay 2 --levels-dir '" + levels.string() + "' --check-events --data-dir '" +
                          (folder / "play").string() + "' " + Content());
    ASSERT_EQ(play.status, 0) << play.output;
    const std::size_t line = play.output.find("autoplay: level 2 (counter 2):");
    ASSERT_NE(line, std::string::npos) << play.output;
    const std::string level2 = play.output.substr(line, play.output.find('\n', line) - line);
    EXPECT_NE(level2.find(", 5 taps, 0 misses,"), std::string::npos) << level2;
}
