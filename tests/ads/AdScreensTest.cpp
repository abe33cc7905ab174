// What the player sees of the ads, rendered headless as the game's screenshots are: the pre-interstitial
// popup over the mask, an interstitial counting down and then closable, a rewarded video before and after its
// reward. The shots land in the build tree (ads-screens/) to be looked at; the test checks the parts that
// change.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "AdsTestEnvironment.h"
#include "core/events/EventCenter.h"
#include "platform/backend/sdl/FontFiles.h"
#include "platform/backend/sdl/HeadlessCapture.h"
#include "platform/services/ads/AdMediationService.h"
#include "platform/services/ads/AdOverlay.h"
#include "platform/toolkit/GRoot.h"
#include "support/sdl/RgbaImage.h"

namespace adstest {
namespace {

using namespace seekpix;
using plat::services::AdMediationService;
using plat::services::AdOverlay;
namespace fs = std::filesystem;

// Returns null when the file cannot be loaded, so the caller has to check. The result is a tightly
// packed RGBA copy that no longer depends on the decoded surface, which is released on return.
std::shared_ptr<plat::engine::Texture2D> Decoded(const fs::path& file) {
    const sdltest::Surface rgba = sdltest::LoadRgba(file);
    if (!rgba) return nullptr;
    auto t = std::make_shared<plat::engine::Texture2D>();
    t->name = file.filename().string();
    t->width = rgba->w;
    t->height = rgba->h;
    t->rgba.resize(static_cast<std::size_t>(rgba->w * rgba->h * 4));
    // Copied row by row because a surface's pitch may be larger than its width times four bytes.
    // One memcpy of the whole block would then carry the padding along and shear the picture.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(t->rgba.data() + static_cast<std::size_t>(y * rgba->w * 4),
                    static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<std::size_t>(rgba->w * 4));
    return t;
}

// Adds a headless renderer and one real picture to the ad environment. Tests drive time through
// the base class, call Shot, and then read pixels with At, which sees the canvas as the last Shot
// left it.
class AdScreensTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        auto fonts = std::make_unique<plat::sdl::FontSet>();
        ASSERT_TRUE(plat::sdl::FontFiles::LoadFromDirectory(*fonts, SEEKPIX_FONT_DIR));
        capture_ = std::make_unique<plat::sdl::HeadlessCapture>(std::move(fonts), &plat::toolkit::GRoot::inst());
        // Comes from the build's staged content, not the source tree, so the content has to be
        // built before this test can run.
        picture_ = Decoded(fs::path(SEEKPIX_BINARY_DIR) / "content-staging" / "art" / "pictures" / "beauty_03.jpg");
        ASSERT_TRUE(picture_) << "the content's level pictures are built";
        fs::create_directories(Shots());
    }
    void TearDown() override {
        // The capture was given the address of the UI root, so it goes before the base class takes
        // the UI layer down.
        capture_.reset();
        AdsTest::TearDown();
    }
    static fs::path Shots() { return fs::path(SEEKPIX_BINARY_DIR) / "ads-screens"; }
    // Renders the frame and saves it; the pixel at (x, y) afterwards.
    void Shot(const char* name) {
        capture_->Render();
        capture_->Canvas().SavePng((Shots() / name).string());
    }
    SDL_Color At(int x, int y) const { return capture_->Canvas().PixelAt(x, y); }
    // Each channel may differ by at most 23, and alpha is ignored. For the badge's 255, 204, 31 a
    // red of 232 passes and 231 does not.
    static bool Near(SDL_Color c, int r, int g, int b) {
        return std::abs(c.r - r) < 24 && std::abs(c.g - g) < 24 && std::abs(c.b - b) < 24;
    }
    // The picture source ignores the id it is asked for and returns the same picture each time, so
    // the shots do not depend on which one an ad picks. It captures the fixture, and the base
    // TearDown resets the service while the fixture still exists.
    void StartWithPictures() {
        StartAds();
        AdMediationService::Instance().SetPictureSource([this](std::uint32_t) { return picture_; });
        RegisterAdModule();
        Advance(0.5);
    }

    std::unique_ptr<plat::sdl::HeadlessCapture> capture_;
    std::shared_ptr<plat::engine::Texture2D> picture_;
};

// The tests sample 40 pixels left of this centre, at x = 936, to read the button's face rather
// than the mark in its middle.
constexpr int CloseX = 976, CloseY = 104;  // centre of the close button
constexpr int PillX = 566, PillY = 78;      // top-left corner of the rewarded ad's reward pill

TEST_F(AdScreensTest, ThePopupWaitsOnTheMaskWithItsLoadingDots) {
    auto settings = NetworkSettings();
    // Set before StartAds, which reads the latency to know how long to wait: here it runs 4.05
    // seconds. The popup is then shot 0.3 seconds after the request, well within another 4 second
    // wait.
    settings.LatencySeconds = 4;
    Configure(settings);
    StartAds();
    RegisterAdModule();
    EventCenter::Broadcast<ADPlacement>(EventId::AD_BuildLoadInterADMediator, ADPlacement::InterAD_Next);
    Advance(0.3);
    Shot("popup.png");
    EXPECT_LT(At(60, 300).r, 40) << "the mask dims the screen around the popup";
    EXPECT_GT(At(540, 840).r, 200) << "the popup's body is light";
}

TEST_F(AdScreensTest, AnInterstitialCountsDownAndThenOffersItsClose) {
    StartWithPictures();
    EventCenter::Broadcast<ADPlacement>(EventId::AD_BuildLoadInterADMediator, ADPlacement::InterAD_Next);
    Frames(2);
    Shot("interstitial_countdown.png");
    EXPECT_TRUE(Near(At(70, 90), 255, 204, 31)) << "the Ad badge";
    const SDL_Color dial = At(CloseX - 40, CloseY);
    EXPECT_LT(dial.r, 90) << "a dark dial counts down";
    // Together with the two frames above, this lands just past three seconds, when the dial has
    // given way to the close button.
    Advance(3.05);
    Shot("interstitial_closable.png");
    EXPECT_GT(At(CloseX - 40, CloseY).r, 220) << "the close button is white";
}

TEST_F(AdScreensTest, ARewardedVideoShowsItsCloseOnlyWithItsReward) {
    StartWithPictures();
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_StartToWatchADs, ADPlacement::RewardGold, 50);
    Advance(1.0);
    Shot("rewarded_before_reward.png");
    EXPECT_TRUE(Near(At(PillX, PillY), 56, 61, 77)) << "the pill counts down";
    EXPECT_FALSE(Near(At(CloseX - 40, CloseY), 255, 255, 255));
    // One second has already run, so this shot is taken about 5.1 seconds after the request.
    Advance(4.1);
    Shot("rewarded_after_reward.png");
    EXPECT_TRUE(Near(At(PillX, PillY), 51, 168, 115)) << "the pill says the reward is granted";
    EXPECT_GT(At(CloseX - 40, CloseY).r, 220);
}

}  // namespace
}  // namespace adstest
