// The Pictures tab and the preview: the completed pictures in the main menu's Pictures page, one preview per
// click however often the list was opened, saving a picture with one video the first time and at once
// after that, a failed save that marks nothing, and the counters' and settings button's clicks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/ADPlacement.h"
#include "core/events/EventCenter.h"
#include "game/ScreenTestEnvironment.h"
#include "game/collection/BeautyDataStore.h"
#include "game/collection/CollectionMediator.h"
#include "game/collection/DownloadMediator.h"
#include "game/collection/ThemesFacade.h"
#include "game/game/GameFacade.h"
#include "game/game/GameProxy.h"
#include "game/mainview/MainBannerMenuMediator.h"
#include "game/mainview/MainUserState.h"
#include "game/mainview/MainViewType.h"
#include "platform/mvc/Facade.h"
#include "platform/services/gallery/GalleryService.h"
#include "platform/toolkit/GLoader.h"
#include "ui/helpers/GameUtil.h"

using namespace seekpix;
namespace fs = std::filesystem;

namespace {

// Drives the Pictures list and the preview with taps and broadcast events, then compares what they
// broadcast with an expected log. SetUp registers the game and themes modules, points the gallery
// at a temporary folder and subscribes handlers that each append a line to `events`. A test calls
// `Completed` first, because the picture ids come from the proxy's level table, then opens the
// list or preview and taps it. `Take` empties the log between steps, so each comparison covers
// just the steps since the last one. Saved files are checked on disk through `Album`.
class CollectionTest : public gametest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        GameProxy::MaxLevelNumber = 0;
        BeautyDataStore::Reset();
        // The process id keeps test processes running at the same time out of each other's folder;
        // the removal below clears what an earlier process with the same id may have left.
        pictures_ = fs::temp_directory_path() / ("seekpix-collection-" + std::to_string(::getpid()));
        fs::remove_all(pictures_);
        plat::services::GalleryService::SetPicturesFolder(pictures_);
        game_ = std::make_shared<GameFacade>();
        game_->OnRegisterModule();
        themes_ = std::make_shared<ThemesFacade>();
        themes_->OnRegisterModule();
        EventCenter::AddListener(EventId::Collection_BuildDownloadMediator, this, &CollectionTest::OnPreview);
        EventCenter::AddListener(EventId::Ad_StartToWatchADs, this, &CollectionTest::OnWatch);
        EventCenter::AddListener(EventId::GeneralPrompt_BuildGeneralPromptMediator, this, &CollectionTest::OnToast);
        EventCenter::AddListener(EventId::MianView_SwitchMainViewType, this, &CollectionTest::OnSwitch);
        EventCenter::AddListener(EventId::Setting_BuildSettingViewMediator, this, &CollectionTest::OnSettings);
    }
    void TearDown() override {
        // The handlers are bound to `this`, so they must go before the fixture is destroyed.
        // Removing them ahead of the close broadcasts also keeps the clean-up out of `events`.
        EventCenter::RemoveListener(EventId::Collection_BuildDownloadMediator, this, &CollectionTest::OnPreview);
        EventCenter::RemoveListener(EventId::Ad_StartToWatchADs, this, &CollectionTest::OnWatch);
        EventCenter::RemoveListener(EventId::GeneralPrompt_BuildGeneralPromptMediator, this, &CollectionTest::OnToast);
        EventCenter::RemoveListener(EventId::MianView_SwitchMainViewType, this, &CollectionTest::OnSwitch);
        EventCenter::RemoveListener(EventId::Setting_BuildSettingViewMediator, this, &CollectionTest::OnSettings);
        EventCenter::Broadcast(EventId::Collection_CloseDownloadMediator);
        EventCenter::Broadcast(EventId::Collection_CloseCollectionMediator);
        // Modules go in the reverse of the order in which SetUp registered them.
        themes_->OnRemoveModule();
        game_->OnRemoveModule();
        GameProxy::MaxLevelNumber = 0;
        MainUserState::RestoreClassDefaults();
        BeautyDataStore::Reset();
        plat::services::GalleryService::SetPicturesFolder(std::nullopt);
        // `remove_all` accepts a folder, a plain file or nothing at that path, so it suits tests
        // that saved no picture as well as the one that puts a file there.
        fs::remove_all(pictures_);
        ScreenFixture::TearDown();
    }

    // The game rules read the stored progress, as at start: the pictures of these levels were completed
    // before, in this order.
    void Completed(std::vector<int> levelNumbers) {
        // The loop below looks pictures up in the proxy's `LevelsByNumber`, so the level data is
        // initialised before it. The second broadcast, after the loop, lets the rules read the
        // pictures just added.
        EventCenter::Broadcast(EventId::Game_InitGameLevelData);
        for (int n : levelNumbers) BeautyDataStore::AddCompleted(PictureOfLevel(n));
        EventCenter::Broadcast(EventId::Game_InitGameLevelData);
    }
    // The mediator is looked up straight after the broadcast, with no frame in between. The result
    // is null if none is registered under that name.
    std::shared_ptr<CollectionMediator> Open() {
        EventCenter::Broadcast(EventId::Collection_BuildCollectionMediator);
        return Retrieve<CollectionMediator>(CollectionMediator::NAME);
    }
    // Gives null both for a name that is not registered and for a mediator of another type, so
    // tests use it to check that a screen is closed as well as open.
    template <class T>
    static std::shared_ptr<T> Retrieve(const char* name) {
        return std::dynamic_pointer_cast<T>(plat::mvc::Facade::GetInstance().RetrieveMediator(name));
    }
    // Turns the middle of the object's own box into root coordinates, which `Tap` expects: a 200 x
    // 100 object is pressed at its local (100, 50). The tap takes two frames. A failed ASSERT here
    // leaves just this helper, and the calling test runs on.
    static void TapObject(const std::shared_ptr<plat::toolkit::GObject>& object) {
        ASSERT_TRUE(object);
        const auto centre = object->LocalToRoot({object->width() / 2, object->height() / 2});
        Tap(centre.x, centre.y);
    }
    // Opens the preview of the first picture by a tap on its cell.
    std::shared_ptr<DownloadMediator> Preview() {
        auto list = Open();
        // Needs at least one completed picture, since the tap goes to cell 0. It also logs a
        // "preview" line, which callers drop with `Take` before checking later events.
        TapObject(list->Panel()->m_gallery->GetChildAt(0));
        return Retrieve<DownloadMediator>(DownloadMediator::NAME);
    }
    // Hands over the log and leaves it empty in one step.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    std::int32_t FirstPicture() const { return PictureOfLevel(1); }
    // `at` throws for a level number that the table lacks, so a wrong number in a test fails
    // loudly instead of giving a made-up id.
    std::int32_t PictureOfLevel(int number) const { return game_->Proxy()->LevelsByNumber.at(number)->Picture->Id; }
    // A missing album counts as empty, because iterating a folder that does not exist would throw.
    // Directory order is unspecified, so compare names just when one file is expected and
    // otherwise compare the count.
    std::vector<std::string> Album() const {
        std::vector<std::string> names;
        if (fs::exists(pictures_ / Beauty::GalleryAlbum))
            for (const auto& e : fs::directory_iterator(pictures_ / Beauty::GalleryAlbum)) names.push_back(e.path().filename());
        return names;
    }

    std::vector<std::string> events;
    std::vector<std::shared_ptr<Beauty>> previews;
    fs::path pictures_;

private:
    void OnPreview(std::shared_ptr<Beauty> picture) {
        previews.push_back(picture);
        // A null picture is logged as "preview 0".
        events.push_back("preview " + std::to_string(picture ? picture->Id : 0));
    }
    // Logs the placement's number and then the value sent with it, which for a save is the picture
    // id.
    void OnWatch(ADPlacement p, int v) { events.push_back("watch " + std::to_string(static_cast<int>(p)) + " " + std::to_string(v)); }
    void OnToast(int text) { events.push_back("toast " + std::to_string(text)); }
    void OnSwitch(MainViewType type) { events.push_back("switch " + std::to_string(static_cast<int>(type))); }
    void OnSettings() { events.push_back("settings"); }

    std::shared_ptr<GameFacade> game_;
    std::shared_ptr<ThemesFacade> themes_;
};

TEST_F(CollectionTest, ThePicturesTabHostsTheCompletedPicturesInTheirOrder) {
    auto menu = std::make_shared<MainBannerMenuMediator>();
    plat::mvc::Facade::GetInstance().RegisterMediator(menu);
    Completed({});
    const auto& picturesTab = menu->Panel()->m_picturesTab;
    TapObject(picturesTab);
    auto list = Retrieve<CollectionMediator>(CollectionMediator::NAME);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->View()->parent(), menu->Pages().at(MainBannerMenuMediator::PicturesPageKey).get());
    EXPECT_EQ(list->Panel()->m_gallery->numItems(), 0) << "a new player sees an empty list";
    // The menu is removed before the list is closed, so the second half opens the list with no
    // menu registered.
    plat::mvc::Facade::GetInstance().RemoveMediator(MainBannerMenuMediator::NAME);
    EventCenter::Broadcast(EventId::Collection_CloseCollectionMediator);

    // The game rules keep the collection in level-table order; the list shows it so.
    Completed({3, 1});
    list = Open();
    ASSERT_EQ(list->Panel()->m_gallery->numItems(), 2);
    ASSERT_EQ(list->ItemViews()->size(), 2u);
    // Level 3 was added before level 1, so a list in order of completion would fail here.
    EXPECT_EQ((*list->ItemViews())[0]->Picture->Id, PictureOfLevel(1));
    EXPECT_EQ((*list->ItemViews())[1]->Picture->Id, PictureOfLevel(3));
    // The first level's picture is in the test content: its cell shows it.
    EXPECT_TRUE((*list->ItemViews())[0]->Cell()->m_picture->m_pictureLoader->texture().native);
}

TEST_F(CollectionTest, OneClickOpensOnePreviewHoweverOftenTheListWasOpened) {
    Completed({1});
    for (int visit = 0; visit < 3; ++visit) Open();
    const auto list = Retrieve<CollectionMediator>(CollectionMediator::NAME);
    EXPECT_EQ(list->ItemViews()->size(), 1u) << "each open rebuilds the cells";
    TapObject(list->Panel()->m_gallery->GetChildAt(0));
    // The log must hold exactly one line: a click handler left over from an earlier visit would
    // add a second.
    EXPECT_EQ(Take(), std::vector<std::string>{"preview " + std::to_string(FirstPicture())});

    const auto preview = Retrieve<DownloadMediator>(DownloadMediator::NAME);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->Picture()->Id, FirstPicture());
    EXPECT_EQ(preview->Panel()->m_titleText->text(), GameUtil::GetText(DownloadMediator::TitleTextId));
    EXPECT_TRUE(preview->Panel()->m_picture->texture().native);
    EXPECT_TRUE(preview->Panel()->m_saveButton->m_adBadge->visible()) << "never saved: the save costs a video";
    TapObject(preview->Panel()->m_closeButton);
    EXPECT_FALSE(Retrieve<DownloadMediator>(DownloadMediator::NAME));
}

TEST_F(CollectionTest, TheFirstSaveCostsOneVideoAndASavedPictureIsSavedAgainAtOnce) {
    Completed({1});
    const auto preview = Preview();
    // Drops the "preview" line logged by opening the screen.
    Take();
    const int id = FirstPicture();
    const auto& save = preview->Panel()->m_saveButton;
    TapObject(save);
    TapObject(save);
    EXPECT_EQ(Take(), std::vector<std::string>{"watch 440001 " + std::to_string(id)}) << "one video for two taps";
    // After a failed video a new tap asks again; a video for another picture saves nothing here.
    EventCenter::Broadcast<int>(EventId::AD_ADShowResultFail, static_cast<int>(ADPlacement::SaveBeauty));
    TapObject(save);
    EXPECT_EQ(Take(), std::vector<std::string>{"watch 440001 " + std::to_string(id)});
    // Each of these two broadcasts matches in one value and differs in the other: the right
    // placement with the next id, then the right id with another placement. A save needs both to
    // match.
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, ADPlacement::SaveBeauty, id + 1);
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, ADPlacement::RewardGold, id);
    // About six frames at 1/60 s, so an event that arrives a little later would still be in the
    // log when it is checked.
    Run(0.1);
    EXPECT_TRUE(Take().empty());
    // The preview still waits for its own video, which the next broadcast completes.
    EXPECT_TRUE(preview->IsAdBusy());

    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, ADPlacement::SaveBeauty, id);
    Run(0.1);
    EXPECT_EQ(Take(), std::vector<std::string>{"toast 1040015"});
    EXPECT_TRUE(BeautyDataStore::IsSaved(id));
    EXPECT_FALSE(save->m_adBadge->visible());
    EXPECT_EQ(Album(), std::vector<std::string>{"seekpix-" + std::to_string(id) + ".png"});

    TapObject(save);
    Run(0.1);
    EXPECT_EQ(Take(), std::vector<std::string>{"toast 1040015"}) << "saved again without a video";
    // The count is compared, not the names, and it shows that the second save did not overwrite
    // the first file.
    EXPECT_EQ(Album().size(), 2u) << "the second save is a second file";
}

TEST_F(CollectionTest, ASaveThatFailsShowsItsToastAndMarksNothing) {
    // The pictures folder is a file: the album cannot be made.
    std::ofstream(pictures_) << "not a folder";
    Completed({1});
    const auto preview = Preview();
    Take();
    TapObject(preview->Panel()->m_saveButton);
    EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_OnADPlayComplete, ADPlacement::SaveBeauty, FirstPicture());
    Run(0.1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"watch 440001 " + std::to_string(FirstPicture()), "toast 1040016"}));
    // The video was watched but the save failed, so the picture object, the store and the badge
    // must all still say unsaved.
    EXPECT_FALSE(preview->Picture()->IsSaved);
    EXPECT_FALSE(BeautyDataStore::IsSaved(FirstPicture()));
    EXPECT_TRUE(preview->Panel()->m_saveButton->m_adBadge->visible());
    fs::remove(pictures_);
}

TEST_F(CollectionTest, TheGoldCounterOpensTheShopAndTheHintCounterDoesNothing) {
    Completed({});
    const auto list = Open();
    TapObject(list->Panel()->m_hintCounter);
    // Checked before the other taps, so a stray event is pinned on the hint counter.
    EXPECT_TRUE(Take().empty());
    TapObject(list->Panel()->m_goldCounter);
    TapObject(list->Panel()->m_settingButton);
    // The 1 is the numeric value of the `MainViewType` sent by the gold counter, and the lines
    // stand in the order of the taps.
    EXPECT_EQ(Take(), (std::vector<std::string>{"switch 1", "settings"}));
}

}  // namespace
