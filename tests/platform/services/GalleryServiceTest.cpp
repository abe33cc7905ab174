// The gallery stand-in: pictures land in their album under the extension their bytes call for, the answer
// comes at the next frame, and names that would leave the album, or bytes that are no picture, fail.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/ServiceDispatcher.h"
#include "platform/services/gallery/GalleryService.h"

namespace {

namespace fs = std::filesystem;
using plat::services::GalleryService;

class GalleryServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::engine::Engine::Reset();
        folder_ = fs::temp_directory_path() / ("seekpix-gallery-test-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        GalleryService::SetPicturesFolder(folder_);
    }
    void TearDown() override {
        GalleryService::SetPicturesFolder(std::nullopt);
        fs::remove_all(folder_);
        plat::services::ServiceDispatcher::Reset();
        plat::engine::Engine::Reset();
    }
    fs::path folder_;
};

TEST_F(GalleryServiceTest, APictureLandsInItsAlbumAndBadRequestsFail) {
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2};
    const std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 3};
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string album, file;
        bool ok;
        std::string written;  // relative to the pictures folder
    } cases[] = {
        {png, "Seekpix", "Seekpix_1", true, "Seekpix/Seekpix_1.png"},
        {jpeg, "Seekpix", "Seekpix_2", true, "Seekpix/Seekpix_2.jpg"},
        {{1, 2, 3}, "Seekpix", "Seekpix_3", false, ""},
        {png, "..", "Seekpix_4", false, ""},
        {png, "Seekpix", "../../escape", false, ""},
        {png, "", "Seekpix_5", false, ""},
    };
    for (const auto& c : cases) {
        bool answered = false, ok = !c.ok;
        std::string path;
        GalleryService::SaveImage(c.bytes, c.album, c.file, [&](bool success, const std::string& where) {
            answered = true;
            ok = success;
            path = where;
        });
        EXPECT_FALSE(answered) << "the answer comes on the next frame";
        plat::engine::Engine::RunFrame(1.0 / 60);
        ASSERT_TRUE(answered) << c.file;
        EXPECT_EQ(ok, c.ok) << c.file;
        if (!c.ok) continue;
        EXPECT_EQ(fs::path(path), folder_ / c.written);
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}), c.bytes);
    }
    EXPECT_FALSE(fs::exists(folder_.parent_path() / "escape.png"));
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << "a temporary file was left";
}

}  // namespace
