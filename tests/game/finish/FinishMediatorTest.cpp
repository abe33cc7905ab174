// The finish screen: the title of the level just completed, the coin fly after the show transition, the
// next-level and home flows through their interstitials, and saving the picture with an ad the first time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/ADPlacement.h"
#include "core/events/EventCenter.h"
#include "game/ScreenTestEnvironment.h"
#include "game/collection/BeautyDataStore.h"
#include "game/finish/FinishedFacade.h"
#include "game/finish/FinishMediator.h"
#include "game/game/GameFacade.h"
#include "game/loading/LoadingType.h"
#include "game/mainview/GoldFlyManager.h"
#include "game/mainview/MainUserState.h"
#include "platform/mvc/Facade.h"
#include "platform/services/gallery/GalleryService.h"
#include "core/userdata/GameSettings.h"
#include "ui/helpers/GameUtil.h"

using namespace seekpix;

namespace {

// The handlers below turn each broadcast into a short line of text in events, so a test can check
// what was asked for and in which order by comparing lists of strings.
class FinishMediatorTest : public gametest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // MaxLevelNumber is static and outlives the fixture, so it is cleared both here and in
        // TearDown; otherwise one test's progress would leak into the next.
        GameProxy::MaxLevelNumber = 0;
        BeautyDataStore::Reset();
        // The process id keeps test processes that run side by side out of each other's pictures.
        // Clearing the folder next removes leftovers from an earlier process with the same id,
        // which the file count in the save test depends on.
        pictures_ = std::filesystem::temp_directory_path() / ("seekpix-gallery-" + std::to_string(::getpid()));
        std::filesystem::remove_all(pictures_);
        plat::services::GalleryService::SetPicturesFolder(pictures_);
        game_ = std::make_shared<GameFacade>();
        game_->OnRegisterModule();
        finished_ = std::make_shared<FinishedFacade>();
        finished_->OnRegisterModule();
        // Each listener is registered with this fixture's address, and gtest builds a new fixture
        // for every test, so a listener added here needs its matching RemoveListener in TearDown.
        EventCenter::AddListener(EventId::Game_StartNextLevel, this, &FinishMediatorTest::OnNext);
        EventCenter::AddListener(EventId::Loading_BuildLoadingMediator, this, &FinishMediatorTest::OnCurtain);
        EventCenter::AddListener(EventId::AD_BuildLoadInterADMediator, this, &FinishMediatorTest::OnInterstitial);
        EventCenter::AddListener(EventId::Ad_StartToWatchADs, this, &FinishMediatorTest::OnWatch);
        EventCenter::AddListener(EventId::GoldAnim_PlayGoldAnima, this, &FinishMediatorTest::OnCoins);
        EventCenter::AddListener(EventId::GeneralPrompt_BuildGeneralPromptMediator, this, &FinishMediatorTest::OnToast);
    }
    void TearDown() override {
        EventCenter::RemoveListener(EventId::Game_StartNextLevel, this, &FinishMediatorTest::OnNext);
        EventCenter::RemoveListener(EventId::Loading_BuildLoadingMediator, this, &FinishMediatorTest::OnCurtain);
        EventCenter::RemoveListener(EventId::AD_BuildLoadInterADMediator, this, &FinishMediatorTest::OnInterstitial);
        EventCenter::RemoveListener(EventId::Ad_StartToWatchADs, this, &FinishMediatorTest::OnWatch);
        EventCenter::RemoveListener(EventId::GoldAnim_PlayGoldAnima, this, &FinishMediatorTest::OnCoins);
        EventCenter::RemoveListener(EventId::GeneralPrompt_BuildGeneralPromptMediator, this, &FinishMediatorTest::OnToast);
        // By now the listeners are gone, so nothing that closing the screen broadcasts is
        // recorded. The modules then go in the reverse of the order in which they were registered.
        EventCenter::Broadcast(EventId::Finished_CloseFinishedMediator);
        finished_->OnRemoveModule();
        game_->OnRemoveModule();
        GameProxy::MaxLevelNumber = 0;
        MainUserState::RestoreClassDefaults();
        BeautyDataStore::Reset();
        // The gallery lets go of the temporary folder before that folder is deleted.
        plat::services::GalleryService::SetPicturesFolder(std::nullopt);
        std::filesystem::remove_all(pictures_);
        ScreenFixture::TearDown();
    }

    // The level of the counter is played to its end: the HUD opens this screen while the level completes.
    void CompleteLevel(int counter) {
        // The counter has to be set before the level data is initialised, because CurrentLevel is
        // read straight after the start and must be the level of this counter.
        MainUserState::LevelCounter = counter;
        EventCenter::Broadcast(EventId::Game_InitGameLevelData);
        EventCenter::Broadcast(EventId::Game_Start2Game);
        // Taken before the finds, since the completion moves the counter on. The shared pointer
        // keeps the level just played at hand for the tests.
        level = game_->Proxy()->CurrentLevel;
        EventCenter::Broadcast(EventId::Finished_BuildFinishedMediator);
        // Spelling out std::int32_t fixes the type of the event's argument, whatever type Id
        // itself has.
        for (const auto& item : level->Items) EventCenter::Broadcast<std::int32_t>(EventId::Game_FindOneItem, item->Id);
        // The cast gives null when no FinishMediator is registered under that name, which is why
        // the tests assert finish before they use the panel.
        finish = std::dynamic_pointer_cast<FinishMediator>(plat::mvc::Facade::GetInstance().RetrieveMediator(FinishMediator::NAME));
    }
    // Converts the button's middle from its own coordinates to the root's, so the tap lands on the
    // button wherever the layout puts it.
    static void TapButton(const std::shared_ptr<plat::toolkit::GObject>& button) {
        const auto centre = button->LocalToRoot({button->width() / 2, button->height() / 2});
        Tap(centre.x, centre.y);
    }
    // Hands over the list and leaves an empty one, so each check sees just the events since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::shared_ptr<LevelData> level;
    std::shared_ptr<FinishMediator> finish;
    std::vector<std::string> events;

private:
    void OnNext() { events.push_back("next level"); }
    void OnCurtain(LoadingType t) { events.push_back("curtain " + std::to_string(static_cast<int>(t))); }
    void OnInterstitial(ADPlacement p) { events.push_back("interstitial " + std::to_string(static_cast<int>(p))); }
    void OnWatch(ADPlacement p, int v) { events.push_back("watch " + std::to_string(static_cast<int>(p)) + " " + std::to_string(v)); }
    // The resource type is left out of the text; the key and the amount are what the tests
    // compare.
    void OnCoins(std::string key, UserResourceType, int amount) { events.push_back("coins " + key + " " + std::to_string(amount)); }
    void OnToast(int text) { events.push_back("toast " + std::to_string(text)); }

    std::filesystem::path pictures_;
    std::shared_ptr<GameFacade> game_;
    std::shared_ptr<FinishedFacade> finished_;
};

TEST_F(FinishMediatorTest, ALanguageChangeRelabelsTheTitleAndBothWayButtons) {
    CompleteLevel(3);
    ASSERT_TRUE(finish);
    // The language changes after the screen is built, so the French texts can come only from
    // relabelling on the broadcast. The title must still say 3, although the completion has moved
    // the counter past it.
    GameSettings::Language = 14;  // French
    EventCenter::Broadcast(EventId::Setting_SetLanguageComplete);
    const std::string title = finish->Panel()->m_titleText->text();
    const std::string next = finish->Panel()->m_nextButton->m_title->text();
    const std::string home = finish->Panel()->m_homeButton->m_title->text();
    // Language is static too, so the texts are copied out first and English is restored before
    // anything is compared.
    GameSettings::Language = GameSettings::EnglishLanguage;
    EXPECT_EQ(title, "Niveau 3 terminé !");
    EXPECT_EQ(next, "Suivant");
    EXPECT_EQ(home, "Accueil");
}

TEST_F(FinishMediatorTest, TheTitleNamesTheLevelJustCompletedAndTheCoinsFlyAfterTheShowTransition) {
    CompleteLevel(7);
    ASSERT_TRUE(finish);
    EXPECT_EQ(MainUserState::LevelCounter, 8) << "the completion moved the counter on";
    std::string title = GameUtil::GetText(FinishMediator::TitleTextId);
    // The 3 is the length of "{0}", not a level. If the text had no placeholder, find would return
    // npos and replace would throw, failing the test.
    title.replace(title.find("{0}"), 3, "7");
    EXPECT_EQ(finish->Panel()->m_titleText->text(), title);
    EXPECT_EQ(finish->Panel()->m_nextButton->m_title->text(), GameUtil::GetText(FinishMediator::NextTextId));
    EXPECT_EQ(finish->Panel()->m_rewardLabel->m_title->text(), "+30");
    // The flight's rectangles are registered under the mediator's name, the same key that the coin
    // event carries below.
    EXPECT_TRUE(GoldFlyManager::Instance().HasRects(FinishMediator::NAME));
    EXPECT_TRUE(Take().empty()) << "the coins wait for the show transition";
    // Long enough for the show transition to end. The amount in the event, 30, agrees with the
    // "+30" on the label.
    Run(0.4);
    EXPECT_EQ(Take(), std::vector<std::string>{"coins FinishMediator 30"});
    // The test broadcasts the start and the end of the flight itself: the start shows the gold
    // counter, the end hides the reward label.
    EventCenter::Broadcast(EventId::GoldAnim_StartPlayGoldAnima);
    EXPECT_TRUE(finish->Panel()->m_goldCounter->visible());
    EventCenter::Broadcast(EventId::GoldAnima_PlayGoldAnimaComplete);
    EXPECT_FALSE(finish->Panel()->m_rewardLabel->visible());
}

TEST_F(FinishMediatorTest, NextWaitsForItsInterstitialAndHomeAsksForTheCurtainFirst) {
    CompleteLevel(1);
    Run(0.4);
    // Drops the coin event, so the lists below hold only what the buttons cause.
    Take();
    TapButton(finish->Panel()->m_nextButton);
    EXPECT_EQ(Take(), std::vector<std::string>{"interstitial 110001"});
    // Until this broadcast the tap has produced nothing but the interstitial request. The level
    // change must come before its curtain, and the list comparison checks that order.
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, ADPlacement::InterAD_Next, 110001);
    EXPECT_EQ(Take(), (std::vector<std::string>{"next level", "curtain 2"}));
    TapButton(finish->Panel()->m_homeButton);
    // Home differs from Next: one tap asks for both, the curtain first, without waiting for an ad
    // to complete.
    EXPECT_EQ(Take(), (std::vector<std::string>{"curtain 1", "interstitial 110004"}));
}

TEST_F(FinishMediatorTest, ThePictureIsSavedAfterOneAdTheFirstTimeAndAtOnceAfterThat) {
    CompleteLevel(1);
    Run(0.4);
    Take();
    // The picture's id travels with the ad request and comes back in the completion, which ties a
    // watched video to one picture.
    const int id = level->Picture->Id;
    const auto& badge = finish->Panel()->m_downloadButton->m_adBadge;
    EXPECT_TRUE(badge->visible());
    TapButton(finish->Panel()->m_downloadButton);
    // The second tap comes while the first ad is still pending, so two taps must give a single
    // watch request.
    TapButton(finish->Panel()->m_downloadButton);
    EXPECT_EQ(Take(), std::vector<std::string>{"watch 440001 " + std::to_string(id)});
    // A failed ad lets the next tap ask again; a video for another picture saves nothing.
    EventCenter::Broadcast<int>(EventId::AD_ADShowResultFail, static_cast<int>(ADPlacement::SaveBeauty));
    TapButton(finish->Panel()->m_downloadButton);
    EXPECT_EQ(Take(), std::vector<std::string>{"watch 440001 " + std::to_string(id)});
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, ADPlacement::SaveBeauty, id + 1);
    // Gives a save started by mistake time to show its toast before the list is checked for being
    // empty.
    Run(0.1);
    EXPECT_TRUE(Take().empty());
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, ADPlacement::SaveBeauty, id);
    Run(0.1);
    EXPECT_EQ(Take(), std::vector<std::string>{"toast 1040015"});
    // The save must reach both the level's own picture object and the stored record, so both are
    // checked.
    EXPECT_TRUE(level->Picture->IsSaved);
    EXPECT_TRUE(BeautyDataStore::IsSaved(id));
    EXPECT_FALSE(badge->visible()) << "a saved picture needs no ad";
    // A default-constructed directory_iterator is the end, so the distance is the number of
    // entries in the album. It is 1 because SetUp began with no folder and the earlier attempts
    // wrote nothing.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(plat::services::GalleryService::PicturesFolder() /
                                                                Beauty::GalleryAlbum),
                            std::filesystem::directory_iterator()),
              1);

    // The screen is still the same one, so the missing watch event shows that the button follows
    // the new saved state without being rebuilt.
    TapButton(finish->Panel()->m_downloadButton);
    Run(0.1);
    EXPECT_EQ(Take(), std::vector<std::string>{"toast 1040015"}) << "saved again without an ad";
}

}  // namespace
