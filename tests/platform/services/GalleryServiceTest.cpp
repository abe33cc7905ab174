// The desktop gallery: pictures land in their album under the first free numbered name and never replace a
// file, the answer comes at the next frame, a picture that cannot be written (bad request, no folder, full
// disk) fails and leaves nothing behind, and the pictures folder is the one user-dirs.dirs names.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/ServiceDispatcher.h"
#include "platform/services/gallery/GalleryService.h"
#include "platform/services/gallery/PngImage.h"
#include "platform/services/gallery/XdgUserDirs.h"
#include "support/sdl/RgbaImage.h"

namespace {

namespace fs = std::filesystem;
using plat::services::GalleryService;
using plat::services::XdgUserDirs;

// Starts like a PNG and goes on with one repeated byte, so it passes for a picture by its header
// but holds nothing to decode. The fill tells pictures apart when they are read back. A size below
// 8 would cut into the header.
std::vector<std::uint8_t> Png(std::uint8_t fill, std::size_t size = 64) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    bytes.resize(size, fill);
    return bytes;
}

// A file that cannot be opened gives no bytes, so a comparison fails in the ordinary way without
// an exception.
std::vector<std::uint8_t> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file name in the folder, temporary ones included.
std::vector<std::string> Files(const fs::path& folder) {
    std::vector<std::string> names;
    // A folder that was never made counts as empty; directory_iterator would throw on it.
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // The order of a directory listing is unspecified, so it is sorted before tests compare it
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

class GalleryServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::engine::Engine::Reset();
        // The process id keeps test programs that run at the same time apart. Tests within one
        // process share the path, which is why it is cleared both before and after each.
        folder_ = fs::temp_directory_path() / ("seekpix-gallery-test-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        // The folder itself is not created here: a save has to make what it needs, and a test that
        // puts files there first creates it.
        GalleryService::SetPicturesFolder(folder_);
    }
    void TearDown() override {
        // The chosen folder is static and would otherwise carry over into tests that look up the
        // user's own.
        GalleryService::SetPicturesFolder(std::nullopt);
        fs::remove_all(folder_);
        plat::services::ServiceDispatcher::Reset();
        plat::engine::Engine::Reset();
    }

    // Two flags, so that a failed save can be told from one that has not answered.
    struct Answer {
        bool answered = false;
        bool success = false;
        std::string path;
    };
    // Saves and runs the frame that answers; the answer never comes before it.
    Answer Save(const std::vector<std::uint8_t>& png, const std::string& album, const std::string& name) {
        // The callback writes into this local by reference, so the frame below must deliver it
        // before Save returns; a later answer would write to an object that is gone.
        Answer answer;
        GalleryService::SaveImage(png, album, name, [&answer](bool success, const std::string& path) {
            answer = {true, success, path};
        });
        EXPECT_FALSE(answer.answered) << "the answer comes on the next frame";
        plat::engine::Engine::RunFrame(1.0 / 60);
        EXPECT_TRUE(answer.answered);
        return answer;
    }

    fs::path folder_;
};

TEST_F(GalleryServiceTest, SavesTakeTheNextFreeNumberAndNeverReplaceAFile) {
    const fs::path album = folder_ / "Seekpix";
    fs::create_directories(album);
    // A file the user put there under the second name stays as it is.
    std::ofstream(album / "seekpix-7-2.png") << "the user's own";

    const Answer first = Save(Png(1), "Seekpix", "seekpix-7");
    // The plain name is taken by the first save and -2 by the user's file, so this one gets -3 and
    // the third gets -4. The name with 8 has no file yet and needs no number.
    const Answer second = Save(Png(2), "Seekpix", "seekpix-7");
    const Answer third = Save(Png(3), "Seekpix", "seekpix-7");
    const Answer other = Save(Png(4), "Seekpix", "seekpix-8");
    for (const Answer* a : {&first, &second, &third, &other}) EXPECT_TRUE(a->success);
    EXPECT_EQ(fs::path(first.path), album / "seekpix-7.png");
    EXPECT_EQ(fs::path(second.path), album / "seekpix-7-3.png");
    EXPECT_EQ(fs::path(third.path), album / "seekpix-7-4.png");
    EXPECT_EQ(fs::path(other.path), album / "seekpix-8.png");
    // Each file is compared with its own fill, which shows that no later save wrote over an
    // earlier one.
    EXPECT_EQ(Read(first.path), Png(1));
    EXPECT_EQ(Read(second.path), Png(2));
    EXPECT_EQ(Read(third.path), Png(3));
    EXPECT_EQ(Read(other.path), Png(4));
    std::ifstream kept(album / "seekpix-7-2.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the user's own");
    // The numbered names come before the plain one because '-' sorts before '.'.
    EXPECT_EQ(Files(album), (std::vector<std::string>{"seekpix-7-2.png", "seekpix-7-3.png", "seekpix-7-4.png",
                                                      "seekpix-7.png", "seekpix-8.png"}))
        << "no temporary file is left";
}

TEST_F(GalleryServiceTest, APictureThatCannotBeWrittenFailsAndLeavesNothing) {
    // A pictures "folder" that is a file: the album cannot be made, as in a folder the user cannot write.
    std::ofstream(folder_.string() + "-file") << "x";
    // Each case spoils one part of a request that would otherwise work. Without a pictures folder
    // of its own, a case uses the fixture's.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string album, name;
        std::optional<fs::path> picturesFolder;
    } cases[] = {
        {"no image", {1, 2, 3}, "Seekpix", "seekpix-1", std::nullopt},
        {"album above the folder", Png(1), "..", "seekpix-1", std::nullopt},
        {"name with a path", Png(1), "Seekpix", "../../escape", std::nullopt},
        {"no album", Png(1), "", "seekpix-1", std::nullopt},
        {"folder cannot be made", Png(1), "Seekpix", "seekpix-1", fs::path(folder_.string() + "-file")},
    };
    for (const auto& c : cases) {
        if (c.picturesFolder) GalleryService::SetPicturesFolder(*c.picturesFolder);
        const Answer answer = Save(c.bytes, c.album, c.name);
        EXPECT_FALSE(answer.success) << c.what;
        EXPECT_EQ(answer.path, "") << c.what;
        // Puts the fixture's folder back after each case, so the file used as a folder cannot make
        // a later case fail for the wrong reason.
        GalleryService::SetPicturesFolder(folder_);
    }
    // From the album folder the two steps up would lead past the pictures folder to its parent, so
    // that is where an escaped file would be.
    EXPECT_FALSE(fs::exists(folder_.parent_path() / "escape.png"));
    // Holds whether the album was never made or was made and left empty.
    EXPECT_EQ(Files(folder_ / "Seekpix"), std::vector<std::string>{});
    // This file lies beside the fixture's folder, not in it, so TearDown would miss it.
    fs::remove(folder_.string() + "-file");
}

TEST_F(GalleryServiceTest, AFullDiskFailsTheSaveAndLeavesNoPartOfThePicture) {
    // A file-size limit makes writes fail part way, as a full disk does.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the service can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit goes down; with the hard limit untouched an ordinary process may raise
    // it again afterwards.
    small.rlim_cur = 1024;
    // Made beforehand, so that the failure comes from writing the picture and not from the folder.
    fs::create_directories(folder_ / "Seekpix");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 4096 bytes do not fit in 1024, so the write breaks off part way. It has to happen inside
    // this call, as the limit is lifted right after it. No check stands in between, because one
    // that returned early would leave the limit on for the rest of the run.
    GalleryService::SaveImage(Png(5, 4096), "Seekpix", "seekpix-9", nullptr);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(Files(folder_ / "Seekpix"), std::vector<std::string>{});

    // The same picture and name once more: with the limit gone the save works, and it gets the
    // plain name with no number.
    const Answer afterwards = Save(Png(5, 4096), "Seekpix", "seekpix-9");
    EXPECT_TRUE(afterwards.success);
    EXPECT_EQ(fs::path(afterwards.path).filename(), "seekpix-9.png") << "the failed save took no name";
}


TEST_F(GalleryServiceTest, APhotographsJpegIsWrittenAsAPngOfTheSamePixels) {
    // A photograph as the bundles carry one: a JPEG of a colour gradient.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 90, 60, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(picture);
    // The pitch is in bytes and may include padding, so a quarter of it is the step between rows
    // of 32-bit pixels. The largest values are 89 x 2 = 178 and 59 x 4 = 236, so no colour wraps
    // round.
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x)
            static_cast<std::uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x] =
                SDL_MapRGBA(picture->format, static_cast<Uint8>(x * 2), static_cast<Uint8>(y * 4), 128, 255);
    // SetUp leaves the folder unmade, and the JPEG is written straight into it.
    fs::create_directories(folder_);
    const fs::path jpeg = folder_ / "photo.jpg";
    ASSERT_EQ(IMG_SaveJPG(picture, jpeg.c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(picture);

    const Answer answer = Save(Read(jpeg), "Seekpix", "seekpix-3");
    ASSERT_TRUE(answer.success);
    EXPECT_EQ(fs::path(answer.path).extension(), ".png");
    const auto saved = Read(answer.path);
    ASSERT_GT(saved.size(), 8u);
    EXPECT_TRUE(plat::services::PngImage::IsPng(saved));
    int w = 0, h = 0, jw = 0, jh = 0;
    const auto written = sdltest::RgbaPixels(answer.path, w, h);
    // JPEG is lossy, so the PNG is compared with what the JPEG decodes to and not with the
    // gradient drawn above.
    const auto decoded = sdltest::RgbaPixels(jpeg, jw, jh);
    EXPECT_EQ(w, 90);
    EXPECT_EQ(h, 60);
    EXPECT_EQ(written, decoded) << "the PNG holds the decoded picture, losslessly";
}

TEST(XdgUserDirsTest, ThePicturesLineOfUserDirsNamesTheFolder) {
    const fs::path home = "/home/player";
    // The accepted forms are a path under $HOME or an absolute one, with \" read as a quote, and
    // the last of two lines wins. Relative paths, a longer variable name such as $HOMEWORK, a
    // missing closing quote, a longer key and commented lines all give no folder.
    struct Case {
        const char* text;
        std::optional<fs::path> folder;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
        {"# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"/data/photos\"\n",
         fs::path("/data/photos")},
        {"  XDG_PICTURES_DIR=\"$HOME/My \\\"best\\\" pictures\"", home / "My \"best\" pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", home},
        {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", home / "b"},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/unclosed\n", std::nullopt},
        {"XDG_PICTURES_DIRS=\"/elsewhere\"\n#XDG_PICTURES_DIR=\"/commented\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(XdgUserDirs::Find(c.text, XdgUserDirs::PicturesKey, home), c.folder) << c.text;
}

TEST(XdgUserDirsTest, ThePicturesFolderIsTheUsersOwnOrPicturesInTheHomeFolder) {
    const fs::path home = fs::temp_directory_path() / ("seekpix-home-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home / "settings");
    // Copied into a string before the environment changes, since setenv may invalidate what getenv
    // returned.
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // An optional keeps a variable that was not set apart from one set to nothing, so that it can
    // be unset again at the end.
    const std::optional<std::string> keptConfig = oldConfig ? std::optional<std::string>(oldConfig) : std::nullopt;
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "settings").c_str(), 1);

    EXPECT_EQ(GalleryService::PicturesFolder(), home / "Pictures") << "no user-dirs.dirs";
    // The temporary stream closes at the end of the statement, so the line is on disk before the
    // next lookup reads it.
    std::ofstream(home / "settings" / XdgUserDirs::FileName) << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // The answer changes with the file, so the lookup has to read it anew and not keep the earlier
    // result.
    EXPECT_EQ(GalleryService::PicturesFolder(), home / "Bilder");
    GalleryService::SetPicturesFolder(home / "chosen");
    EXPECT_EQ(GalleryService::PicturesFolder(), home / "chosen") << "--pictures-dir wins";
    // Gives up the chosen folder before the environment is restored; it is static and would
    // outlast this test.
    GalleryService::SetPicturesFolder(std::nullopt);

    ::setenv("HOME", oldHome.c_str(), 1);
    if (keptConfig) ::setenv("XDG_CONFIG_HOME", keptConfig->c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(home);
}

}  // namespace
