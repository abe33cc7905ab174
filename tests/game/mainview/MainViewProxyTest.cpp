/*
 * Checks how the main view proxy answers events: resource events change the wallet and are
 * announced, and entering the main view starts the music and reports to the analytics services.
 * The services write JSON lines into a data folder made for each test, and Recorded reads the
 * event names back in order. Folders and paths come first, then the services, the wallet and the
 * listener, and the proxy is registered last. The wallet and the first-ready flag are static, so
 * they outlive a proxy and are reset around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/audio/AudioManager.h"
#include "core/constants/ConstStrings.h"
#include "core/events/EventCenter.h"
#include "game/ScreenTestEnvironment.h"
#include "game/mainview/MainUserState.h"
#include "game/mainview/MainViewProxy.h"
#include "platform/engine/Application.h"
#include "platform/mvc/Facade.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "platform/services/analytics/AppEventsService.h"
#include "platform/services/analytics/AttributionService.h"
#include "platform/services/analytics/JsonLinesSink.h"

using namespace seekpix;
namespace fs = std::filesystem;

namespace {

class MainViewProxyTest : public gametest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The analytics stand-ins write under the data folder; the attribution one starts with the key of the
        // content's service settings.
        const std::string id = std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The process id and the test name together keep tests that run at the same time out of
        // each other's folders.
        data_ = fs::temp_directory_path() / ("seekpix-mainview-data-" + id);
        content_ = fs::temp_directory_path() / ("seekpix-mainview-content-" + id);
        fs::create_directories(data_);
        fs::create_directories(content_);
        // Overwriting lets the copy succeed when a folder from an earlier run with the same
        // process id is still there.
        fs::copy_file(fs::path(SEEKPIX_SOURCE_DIR) / "content" / "services" / "services.json", content_ / "services.json",
                      fs::copy_options::overwrite_existing);
        plat::engine::Application::SetPersistentDataPath(data_.string());
        plat::engine::Application::SetStreamingAssetsPath(content_.string());
        ResetServices();
        plat::services::AttributionService::Instance().Initialize();
        plat::services::AnalyticsService::Instance().SetCollectionEnabled(true);
        MainUserState::RestoreClassDefaults();
        // The wallet holds exactly these two kinds. Heart is left out on purpose of the resource
        // test, which needs a kind that is absent.
        MainUserState::Resources = {{UserResourceType::Gold, 100}, {UserResourceType::Prompt, 1}};
        EventCenter::AddListener(EventId::MainView_UpdateUserResource, this, &MainViewProxyTest::OnUpdate);
        proxy = std::make_shared<MainViewProxy>();
        plat::mvc::Facade::GetInstance().RegisterProxy(proxy);
    }
    void TearDown() override {
        plat::mvc::Facade::GetInstance().RemoveProxy(MainViewProxy::NAME);
        EventCenter::RemoveListener(EventId::MainView_UpdateUserResource, this, &MainViewProxyTest::OnUpdate);
        ResetServices();
        MainUserState::RestoreClassDefaults();
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        fs::remove_all(data_, ec);
        fs::remove_all(content_, ec);
        ScreenFixture::TearDown();
    }
    static void ResetServices() {
        plat::services::AttributionService::Reset();
        plat::services::AppEventsService::Reset();
        plat::services::AnalyticsService::Reset();
    }
    // The names of the events one stand-in recorded, in order.
    std::vector<std::string> Recorded(const char* file) const {
        // Flushing first puts buffered lines on disk before the file is opened.
        plat::services::JsonLinesSink::FlushAll();
        std::vector<std::string> names;
        std::ifstream in(data_ / "analytics" / file);
        // A file that does not exist yields no lines and so an empty list, which is how a test
        // sees that nothing was recorded. A line that is not valid JSON throws.
        for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["name"]);
        return names;
    }
    static void Enter(bool entered) { EventCenter::Broadcast<bool>(EventId::MainView_EnterMainViewState, entered); }
    void OnUpdate(UserResourceType type) { updates.push_back(type); }

    fs::path data_, content_;
    std::shared_ptr<MainViewProxy> proxy;
    std::vector<UserResourceType> updates;
};

TEST_F(MainViewProxyTest, ResourceEventsChangeTheWalletAndAnnounceTheChange) {
    EventCenter::Broadcast<UserResourceType, int>(EventId::MainView_AddUserResource, UserResourceType::Gold, 30);
    EXPECT_EQ(MainUserState::GetRes(UserResourceType::Gold), 130);
    // Takes 200 from 130. The amount stops at 0 instead of going to -70.
    EventCenter::Broadcast<UserResourceType, int>(EventId::MainView_ReduceUserResource, UserResourceType::Gold, 200);
    EXPECT_EQ(MainUserState::GetRes(UserResourceType::Gold), 0);
    // A resource the wallet does not hold changes nothing, and is announced all the same.
    EventCenter::Broadcast<UserResourceType, int>(EventId::MainView_AddUserResource, UserResourceType::Heart, 1);
    EXPECT_EQ(MainUserState::GetRes(UserResourceType::Heart), 0);
    EXPECT_EQ(updates, (std::vector<UserResourceType>{UserResourceType::Gold, UserResourceType::Gold, UserResourceType::Heart}));
}

TEST_F(MainViewProxyTest, EveryEntryPlaysTheMusicAndTellsAttributionTheReadyEventsGoOnce) {
    // Leaving comes first, while nothing has been entered yet, to show that the event alone does
    // not start music or report anything.
    Enter(false);
    EXPECT_FALSE(proxy->IsInMainViewState());
    EXPECT_TRUE(proxy->MusicName().empty());
    EXPECT_TRUE(Recorded("attribution.jsonl").empty());

    Enter(true);
    EXPECT_TRUE(proxy->IsInMainViewState());
    EXPECT_EQ(proxy->MusicName(), ConstStrings::MainMusic);
    EXPECT_EQ(AudioManager::Instance().CurrentMusic, ConstStrings::MainMusic);
    EXPECT_TRUE(MainUserState::FirstReadySent);
    // Entering again without leaving counts as a new entry: attribution gets a second login, while
    // the other two services stay at one event each.
    Enter(true);
    EXPECT_EQ(Recorded("attribution.jsonl"),
              (std::vector<std::string>{"login", "login"}));
    EXPECT_EQ(Recorded("appevents.jsonl"), (std::vector<std::string>{"game_ready"}));
    EXPECT_EQ(Recorded("analytics.jsonl"), (std::vector<std::string>{"login"}));

    // Once per installation: the flag is saved with the main user state.
    plat::mvc::Facade::GetInstance().RemoveProxy(MainViewProxy::NAME);
    // The fixture's own pointer keeps the removed proxy alive, so its cleared music name can still
    // be read.
    EXPECT_TRUE(proxy->MusicName().empty());
    // The new proxy brings no memory of its own, so a single game_ready after its entry shows that
    // the static flag held it back. Attribution goes from 2 to 3 all the same.
    proxy = std::make_shared<MainViewProxy>();
    plat::mvc::Facade::GetInstance().RegisterProxy(proxy);
    Enter(true);
    EXPECT_EQ(Recorded("appevents.jsonl").size(), 1u);
    EXPECT_EQ(Recorded("attribution.jsonl").size(), 3u);
}

}  // namespace
