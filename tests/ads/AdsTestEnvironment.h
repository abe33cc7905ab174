#pragma once
// The ad module in a test: the UI layer over the game's packages, the ad table as shipped (or rows a test
// gives), a data folder and content folder of the test's own with the service settings, the service
// stand-ins and the ad controllers as at process start, and a headless clock that runs the game's timers
// each frame. Records the ad events the features hear.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "ads/ADFacade.h"
#include "ads/ADPlacement.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/services/ads/TestAdNetworkSettings.h"
#include "support/ui/UITestEnvironment.h"

namespace adstest {

// The ad events the features hear, in order.
struct AdEvents {
    struct Pair {
        seekpix::ADPlacement placement;
        int value;
        bool operator==(const Pair&) const = default;
    };
    std::vector<Pair> completions;     // Ad_OnADPlayComplete
    std::vector<int> failures;         // AD_ADShowResultFail
    std::vector<Pair> watchRequests;   // Ad_StartToWatchADs
    int popupCloses = 0;               // AD_CloseLoadInterADMediator

    void OnComplete(seekpix::ADPlacement p, int v) { completions.push_back({p, v}); }
    void OnFail(int p) { failures.push_back(p); }
    void OnWatch(seekpix::ADPlacement p, int v) { watchRequests.push_back({p, v}); }
    void OnPopupClose() { ++popupCloses; }
    void Clear() { *this = AdEvents{}; }
};

class AdsTest : public uitest::UILayerTest {
public:
    // The test network's settings as shipped (content/services/services.json).
    static plat::services::TestAdNetworkSettings NetworkSettings();

protected:
    void SetUp() override;
    void TearDown() override;

    void Configure(const plat::services::TestAdNetworkSettings& settings);
    // Starts the mediation service as start-up does and runs frames until it has answered.
    void StartAds();
    // Puts an ad table row in place of the shipped ones' (call before RegisterAdModule).
    static void PutADRow(int id, int type, int maxPerDay);
    // Registers the ad facade (proxy included) and builds the placement records.
    void RegisterAdModule();

    void Advance(double seconds) { backend_->Advance(seconds); }
    void Frames(int n) { backend_->StepFrames(n); }
    // A press and release at design pixels, through the engine's pointer input.
    void Tap(float x, float y) { backend_->Tap({x, y}); }

    const std::filesystem::path& DataFolder() const { return data_; }
    std::vector<nlohmann::json> Lines(const char* analyticsFile) const;

    AdEvents events;
    std::unique_ptr<seekpix::ADFacade> facade;

private:
    std::filesystem::path data_;
    std::filesystem::path content_;
    std::unique_ptr<plat::headless::HeadlessBackend> backend_;
    int timerHook_ = 0;
};

}  // namespace adstest
