// Saving a finished picture, run as a player does it: level 1 played to its end, then the Pictures tab, the
// picture's preview, the save with its rewarded video, and a second save without one. Both files land in
// --pictures-dir's album under their own names, as PNGs of the level's picture, pixel for pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "GameRun.h"
#include "support/sdl/RgbaImage.h"

namespace {

namespace fs = std::filesystem;


class PictureSaveRun : public gametest::GameRun {};

TEST_F(PictureSaveRun, AFinishedPictureIsSavedAsAPngOfTheLevelsPictureAndNeverOverwritten) {
    auto r = Run("--headless --autoplay 1 " + Common());
    ASSERT_EQ(r.status, 0) << r.output;

    const fs::path pictures = folder / "pictures";
    const fs::path script = WriteScript(
        "wait 13\n"                       // the login screen gives way to the main screen
        "tap-ui picturesTab\n"
        "wait-ui CollectionPanel/gallery/0\n"
        "tap-ui CollectionPanel/gallery/0\n"
        "wait-ui DownloadPanel/saveButton\n"
        "tap-ui DownloadPanel/saveButton\n"  // the first save: a rewarded video
        "wait-ui AdOverlay/close 20\n"
        "tap-ui AdOverlay/close\n"
        "wait 1\n"
        "tap-ui DownloadPanel/saveButton\n"  // saved again at once
        "wait 1\n"
        "tap-ui DownloadPanel/closeButton\n"
        "wait 0.5\n");
    r = Run("--headless --script '" + script.string() + "' --pictures-dir '" + pictures.string() + "' " + Common());
    ASSERT_EQ(r.status, 0) << r.output;

    int sourceWidth = 0, sourceHeight = 0;
    const auto level = sdltest::RgbaPixels(fs::path(SEEKPIX_BINARY_DIR) / "content-staging" / "art" / "pictures" / "beauty_01.jpg",
                              sourceWidth, sourceHeight);
    ASSERT_FALSE(level.empty());
    for (const char* name : {"seekpix-2010001.png", "seekpix-2010001-2.png"}) {
        const fs::path saved = pictures / "Seekpix" / name;
        ASSERT_TRUE(fs::is_regular_file(saved)) << saved;
        int width = 0, height = 0;
        const auto pixels = sdltest::RgbaPixels(saved, width, height);
        EXPECT_EQ(width, 1080) << name;
        EXPECT_EQ(height, 1350) << name;
        EXPECT_TRUE(pixels == level) << name << ": the level's picture, pixel for pixel";
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(pictures / "Seekpix"), fs::directory_iterator()), 2);
}

}  // namespace
