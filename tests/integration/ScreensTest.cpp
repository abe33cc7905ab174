// The screens script, run as a player meets every screen: the game's own binary over the content the build
// produced, from a new player's data folder to the end of the script.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "integration/GameRun.h"

using gametest::GameRun;
namespace fs = std::filesystem;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The image's pixels as 8-bit RGBA, whatever its file's format.
Surface Pixels(const fs::path& file) {
    Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return Surface(nullptr, SDL_FreeSurface);
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

// The same pixels in both images, in the rows from `top` on (`rows` of them; all by default).
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b, int top = 0, int rows = -1) {
    if (a.w != b.w || a.h != b.h) return false;
    const int end = rows < 0 ? a.h : std::min(a.h, top + rows);
    for (int y = top; y < end; ++y)
        if (std::memcmp(static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch,
                        static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch, static_cast<std::size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

// The script ends cleanly and leaves at least 16 screenshots, no two alike; the picture it saved lies in the
// game's album of the pictures folder, the level's picture pixel for pixel, and its second save beside it.
TEST_F(GameRun, TheScreensScriptWalksEveryScreenToItsEndWithAScreenshotOfEach) {
    const fs::path shots = folder / "shots", pictures = folder / "pictures";
    const auto r = Run("--headless --seed 11 " + Common() + "--pictures-dir '" + pictures.string() + "' --script '" SEEKPIX_SOURCE_DIR
                       "/content/test/screens.script' --screenshot-dir '" + shots.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    std::map<std::string, std::string> byContent;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(shots)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_FALSE(bytes.empty()) << entry.path();
        const auto [at, added] = byContent.emplace(std::move(bytes), entry.path().filename().string());
        EXPECT_TRUE(added) << entry.path().filename() << " shows the same as " << at->second;
        ++count;
    }
    EXPECT_GE(count, 16);

    const fs::path album = pictures / "Seekpix";
    const Surface saved = Pixels(album / "seekpix-2010001.png");
    ASSERT_TRUE(saved) << "no saved picture in " << album;
    EXPECT_EQ(saved->w, 1080);
    EXPECT_EQ(saved->h, 1350);
    const Surface level = Pixels(SEEKPIX_BINARY_DIR "/content-staging/art/pictures/beauty_01.jpg");
    ASSERT_TRUE(level);
    EXPECT_TRUE(SamePixels(*saved, *level)) << "the saved picture is not the level's picture";
    EXPECT_TRUE(fs::exists(album / "seekpix-2010001-2.png")) << "the second save keeps the first file";
}

// The story video shows the frame due at the game time, whatever the decoder's thread did meanwhile: two runs
// show the same frames at the same moments, and the frames move on between those moments.
TEST_F(GameRun, TheStoryVideoShowsTheSameFramesAtTheSameGameTimesInEveryRun) {
    const auto script = WriteScript(R"(wait 0.5
tap-ui loginButton
wait-ui LanguagePickPanel/languageList/language10
wait 0.4
tap-ui LanguagePickPanel/languageList/language10
tap-ui LanguagePickPanel/confirmButton
wait 0.5
screenshot early
wait 1.5
screenshot later
quit
)");
    std::map<std::string, Surface> shots;
    for (const char* run : {"first", "second"}) {
        fs::remove_all(folder / "data");
        const fs::path dir = folder / run;
        const auto r = Run("--headless --seed 5 " + Common() + "--script '" + script.string() + "' --screenshot-dir '" +
                           dir.string() + "'");
        ASSERT_EQ(r.status, 0) << r.output;
        for (const char* name : {"early", "later"}) {
            shots.emplace(std::string(run) + " " + name, Pixels(dir / (std::string(name) + ".png")));
            ASSERT_TRUE(shots.at(std::string(run) + " " + name)) << run << " " << name;
        }
    }
    // The video stands in the line's picture loader: 1080 x 1080 from y 160.
    constexpr int videoTop = 160, videoRows = 1080;
    EXPECT_TRUE(SamePixels(*shots.at("first early"), *shots.at("second early"), videoTop, videoRows));
    EXPECT_TRUE(SamePixels(*shots.at("first later"), *shots.at("second later"), videoTop, videoRows));
    EXPECT_FALSE(SamePixels(*shots.at("first early"), *shots.at("first later"), videoTop, videoRows))
        << "the video stood still";
}

}  // namespace
