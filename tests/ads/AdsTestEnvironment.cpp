/*
 * Builds and tears down the surroundings each ad test runs in: private data and content folders,
 * compiled config tables, a headless clock, and services and controllers put back to their
 * starting state. SetUp works in dependency order, with folders and tables first, then the clock
 * and timer hook, then the resets, the UI manager and the event listeners. A test then usually
 * calls Configure or PutADRow, StartAds and RegisterAdModule, and moves time itself, since nothing
 * advances on its own. TearDown unregisters what was registered and resets the same singletons
 * again, because they outlive the fixture and would carry state into the next test.
 */
#include "AdsTestEnvironment.h"

#include <unistd.h>

#include <fstream>

#include "ads/ADDataStore.h"
#include "ads/LoadInterADMediator.h"
#include "ads/UserADData.h"
#include "ads/formats/ADMediationManager.h"
#include "ads/formats/ADUnitIds.h"
#include "ads/formats/BannerADController.h"
#include "ads/formats/InterstitialADController.h"
#include "ads/formats/NativeADController.h"
#include "ads/formats/RewardADController.h"
#include "config/ConfigFileSource.h"
#include "config/ConfigLoader.h"
#include "config/tables/ADConfig.h"
#include "config/tables/BeautyConfig.h"
#include "config/tables/LanguageTextConfig.h"
#include "config/tables/ShopConfig.h"
#include "config/tables/UIConfig.h"
#include "core/events/EventCenter.h"
#include "core/timers/TimerUtil.h"
#include "game/mainview/MainUserState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/mvc/Facade.h"
#include "platform/services/ServiceDispatcher.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/ads/AdMediationService.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "platform/services/analytics/AppEventsService.h"
#include "platform/services/analytics/AttributionService.h"
#include "platform/services/bridge/PlatformBridge.h"
#include "platform/toolkit/EngineBridge.h"
#include "tools/tablec/TableCompiler.h"
#include "ui/UIManager.h"

namespace adstest {
namespace {

namespace fs = std::filesystem;
using namespace seekpix;

// 2024-03-05 10:00:00 UTC, on a clock eight hours ahead of UTC: 18:00 local.
constexpr std::int64_t StartUtcSeconds = 1709632800;
constexpr std::int32_t LocalOffset = 8 * 3600;

// The shipped tables the ad module reads, compiled once.
const std::map<std::string, std::vector<std::uint8_t>>& Tables() {
    // Compiled on the first call and kept for the life of the process, so later tests in the same
    // run share the bytes and the returned reference stays valid.
    static const auto tables = [] {
        const auto parsed = tablec::TableCompiler::ParseFolder(fs::path(SEEKPIX_SOURCE_DIR) / "content" / "tables");
        std::map<std::string, std::vector<std::uint8_t>> bytes;
        bytes[ConfigLoader::TablePath(ADConfig::FileName)] = tablec::TableCompiler::WriteTable(parsed.Of<ADConfig>());
        bytes[ConfigLoader::TablePath(UIConfig::FileName)] = tablec::TableCompiler::WriteTable(parsed.Of<UIConfig>());
        bytes[ConfigLoader::TablePath(LanguageTextConfig::FileName)] =
            tablec::TableCompiler::WriteTable(parsed.Of<LanguageTextConfig>());
        bytes[ConfigLoader::TablePath(BeautyConfig::FileName)] = tablec::TableCompiler::WriteTable(parsed.Of<BeautyConfig>());
        bytes[ConfigLoader::TablePath(ShopConfig::FileName)] = tablec::TableCompiler::WriteTable(parsed.Of<ShopConfig>());
        return bytes;
    }();
    return tables;
}

// Run by both SetUp and TearDown. The mediation service gets the shipped network settings again,
// so what a test passed to Configure does not reach the next one.
void ResetServicesAndControllers() {
    plat::services::ServiceDispatcher::Reset();
    plat::services::AdMediationService::Reset(AdsTest::NetworkSettings());
    plat::services::AttributionService::Reset();
    plat::services::AppEventsService::Reset();
    plat::services::AnalyticsService::Reset();
    plat::services::PlatformBridge::Reset();
    InterstitialADController::Instance().Reset();
    RewardADController::Instance().Reset();
    BannerADController::Instance().Reset();
    NativeADController::Instance().Reset();
    ADDataStore::Clear();
    // Instance() hands out the shared pointer itself, so this swaps in a new object. Code still
    // holding the old pointer keeps the old data.
    UserADData::Instance() = std::make_shared<UserADData>();
    MainUserState::RestoreClassDefaults();
}

}  // namespace

// Reads the file afresh on each call, so a caller can change its copy freely. A missing or
// malformed file makes the parse throw.
plat::services::TestAdNetworkSettings AdsTest::NetworkSettings() {
    std::ifstream in(fs::path(SEEKPIX_SOURCE_DIR) / "content" / "services" / "services.json");
    return plat::services::TestAdNetworkSettings::From(nlohmann::json::parse(in));
}

void AdsTest::SetUp() {
    UILayerTest::SetUp();
    events.Clear();
    // The process id and test name keep test processes running side by side out of each other's
    // folders. The folders are still cleared first, in case an earlier run with the same id left
    // them behind.
    const std::string id = std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    data_ = fs::temp_directory_path() / ("seekpix-ads-data-" + id);
    content_ = fs::temp_directory_path() / ("seekpix-ads-content-" + id);
    fs::remove_all(data_);
    fs::remove_all(content_);
    fs::create_directories(data_);
    fs::create_directories(content_);
    fs::copy_file(fs::path(SEEKPIX_SOURCE_DIR) / "content" / "services" / "services.json",
                  content_ / plat::services::ServiceSettings::FileName);
    plat::engine::Application::SetPersistentDataPath(data_.string());
    plat::engine::Application::SetStreamingAssetsPath(content_.string());
    ADUnitIds::Reload();

    // Serves tables from memory by path. Any path outside the five compiled tables yields nullopt.
    // It has to be installed before the Reload calls below, which would otherwise not read these
    // bytes.
    ConfigFileSource::SetLoader([](const std::string& path) -> std::optional<ConfigFileSource::Bytes> {
        const auto it = Tables().find(path);
        if (it == Tables().end()) return std::nullopt;
        return it->second;
    });
    ADConfig::Instance().Reload();
    UIConfig::Instance().Reload();
    LanguageTextConfig::Instance().Reload();
    ShopConfig::Instance().Reload();

    // Starts at the same fixed moment for each test, so results that depend on the date or local
    // hour do not vary with the machine's clock.
    backend_ = std::make_unique<plat::headless::HeadlessBackend>(
        plat::engine::Time::WallClock::time_point(std::chrono::seconds(StartUtcSeconds)));
    plat::engine::Time::SetVirtualLocalOffset(LocalOffset);
    // The launcher ticks the game's timers in its frame; the tests have no launcher.
    timerHook_ = plat::engine::Engine::AddFrameHook(plat::engine::FrameSlot::Input, [] { TimerUtil::Tick(); });
    plat::toolkit::EngineBridge::Attach();
    ResetServicesAndControllers();
    UIManager::Instance().Init();

    // Added after the resets, and each one needs its matching removal in TearDown: they hold the
    // address of a fixture member, which is gone once the test object is destroyed.
    EventCenter::AddListener(EventId::Ad_OnADPlayComplete, &events, &AdEvents::OnComplete);
    EventCenter::AddListener(EventId::AD_ADShowResultFail, &events, &AdEvents::OnFail);
    EventCenter::AddListener(EventId::Ad_StartToWatchADs, &events, &AdEvents::OnWatch);
    EventCenter::AddListener(EventId::AD_CloseLoadInterADMediator, &events, &AdEvents::OnPopupClose);
}

void AdsTest::TearDown() {
    // Null when the test never called RegisterAdModule. The popup's mediator is removed by name
    // before the module that belongs to it is unregistered.
    if (facade) {
        facade->RemoveMediator(LoadInterADMediator::NAME);
        facade->OnRemoveModule();
        facade.reset();
    }
    EventCenter::RemoveListener(EventId::Ad_OnADPlayComplete, &events, &AdEvents::OnComplete);
    EventCenter::RemoveListener(EventId::AD_ADShowResultFail, &events, &AdEvents::OnFail);
    EventCenter::RemoveListener(EventId::Ad_StartToWatchADs, &events, &AdEvents::OnWatch);
    EventCenter::RemoveListener(EventId::AD_CloseLoadInterADMediator, &events, &AdEvents::OnPopupClose);
    // Done while the clock and the data folder still exist. The folders are deleted last, after
    // everything that might use them has been reset.
    ResetServicesAndControllers();
    plat::toolkit::EngineBridge::Detach();
    plat::engine::Engine::RemoveFrameHook(timerHook_);
    backend_.reset();
    // Drops any reachability a test forced, since the override is global and would otherwise last
    // into the next test.
    plat::engine::Application::SetInternetReachabilityOverride(std::nullopt);
    UILayerTest::TearDown();
    fs::remove_all(data_);
    fs::remove_all(content_);
}

void AdsTest::Configure(const plat::services::TestAdNetworkSettings& settings) {
    plat::services::AdMediationService::Instance().Configure(settings);
}

// Runs 0.05 seconds past the configured latency so that the answer has arrived on return.
// Configure therefore has to come first; with a latency of 4 this advances 4.05 seconds.
void AdsTest::StartAds() {
    ADMediationManager::Instance().StartSdk();
    Advance(plat::services::AdMediationService::Instance().Settings().LatencySeconds + 0.05);
}

// Fields other than these three keep their defaults. The row goes into the shared table and stays
// until the next SetUp reloads it.
void AdsTest::PutADRow(int id, int type, int maxPerDay) {
    auto row = std::make_shared<ADConfigData>();
    row->Id = id;
    row->ADType = type;
    row->MaxPerDay = maxPerDay;
    ADConfig::Instance().Rows.Put(id, row);
}

// The facade is registered before the broadcast so that its listeners are in place to hear it.
// Call this once per test, as TearDown unregisters only the facade held at the end.
void AdsTest::RegisterAdModule() {
    facade = std::make_unique<ADFacade>();
    facade->OnRegisterModule();
    EventCenter::Broadcast(EventId::Ad_InitAdData);
}

// Flushes first, so lines still buffered in the sinks are on disk before reading. A file that was
// never written gives an empty list; a line that is not valid JSON throws.
std::vector<nlohmann::json> AdsTest::Lines(const char* analyticsFile) const {
    plat::services::JsonLinesSink::FlushAll();
    std::vector<nlohmann::json> lines;
    std::ifstream in(data_ / "analytics" / analyticsFile);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace adstest
