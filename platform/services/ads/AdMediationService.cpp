/*
 * Runs a simulated ad network that keeps a small state per format and unit id: a load sets
 * loading, its delayed finish may set ready, a show trades ready for showing, and a close or hide
 * clears showing. Work that must wait goes through the dispatcher as a lambda holding plain
 * values, which finds the service and the unit again when it runs. Loads and shows are refused
 * until Initialize has succeeded and its latency has passed. Full-screen formats share one
 * overlay, whose handlers lead back here for clicks and closing.
 */
#include "platform/services/ads/AdMediationService.h"

#include <cstdio>

#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/overlay/OverlayLayer.h"
#include "platform/services/ServiceDispatcher.h"
#include "platform/services/ServiceSettings.h"

namespace plat::services {
namespace {

std::unique_ptr<AdMediationService>& Slot() {
    static std::unique_ptr<AdMediationService> slot;
    return slot;
}

// The callback of a format, called with what it takes, when the slot is filled.
template <class Member, class... Args>
void Call(AdFormat format, Member member, const Args&... args) {
    // Looked up when the call happens, not when it was posted, so callbacks set or cleared in
    // between count. Asking for a format with no entry creates an empty set, whose slots are
    // skipped.
    const auto& callback = AdMediationService::Instance().Callbacks(format).*member;
    if (callback) callback(args...);
}

bool FullScreen(AdFormat format) { return format == AdFormat::Interstitial || format == AdFormat::Rewarded; }

}  // namespace

AdMediationService& AdMediationService::Instance() {
    if (!Slot()) Slot().reset(new AdMediationService());
    return *Slot();
}

AdMediationService::AdMediationService() : settings_(TestAdNetworkSettings::From(ServiceSettings::Load())) {}

// The overlay is taken off the screen while the old service still holds it. The constructor fills
// the settings from the file first, and the given ones then replace them.
void AdMediationService::Reset(TestAdNetworkSettings settings) {
    if (Slot() && Slot()->overlay_) plat::engine::OverlayLayer::Hide(Slot()->overlay_.get());
    Slot().reset(new AdMediationService());
    Slot()->settings_ = std::move(settings);
}

int AdMediationService::AddInitFinishedHandler(std::function<void(bool)> handler) {
    const int token = nextToken_++;
    initHandlers_.emplace_back(token, std::move(handler));
    return token;
}

void AdMediationService::RemoveInitFinishedHandler(int token) {
    std::erase_if(initHandlers_, [&](const auto& h) { return h.first == token; });
}

int AdMediationService::AddGlobalImpressionHandler(std::function<void(const AdDictionary&)> handler) {
    impressionHandlers_.push_back(std::move(handler));
    return static_cast<int>(impressionHandlers_.size());
}

void AdMediationService::Initialize(const std::string& appId) {
    ServiceDispatcher::Attach();
    // The outcome is fixed here, from the settings at the time of the call; changing them during
    // the latency does not alter it. An empty app id fails even when the settings' own id is empty
    // as well.
    bool success = !settings_.FailStart && !appId.empty() && appId == settings_.AppId;
    if (!success && !settings_.FailStart)
        plat::engine::Debug::LogWarning("The ad service does not serve the app id it was started with");
    ServiceDispatcher::PostAfter(settings_.LatencySeconds, [success] {
        auto& service = Instance();
        service.initialized_ = success;
        // Iterates over a copy, since a handler may add or remove handlers. One added during the
        // round isn't called, and one removed during it still is.
        const auto handlers = service.initHandlers_;
        for (const auto& [token, handler] : handlers)
            if (handler) handler(success);
    });
}

bool AdMediationService::IsReady(AdFormat format, const std::string& unitId) const {
    const auto it = units_.find({format, unitId});
    return initialized_ && it != units_.end() && it->second.ready && !it->second.showing;
}

bool AdMediationService::IsShowing(AdFormat format) const {
    for (const auto& [key, unit] : units_)
        if (key.first == format && unit.showing) return true;
    return false;
}

const AdCustomMap* AdMediationService::CustomAdInfo(const std::string& unitId) const {
    const auto it = customAdInfo_.find(unitId);
    return it == customAdInfo_.end() ? nullptr : &it->second;
}

AdDictionary AdMediationService::Info(AdFormat format) const {
    return AdDictionary{{AdDictionaryKeys::SourceName, SourceName}, {AdDictionaryKeys::Format, AdFormatName(format)}};
}

AdDictionary AdMediationService::Error(int code, const std::string& message) {
    return AdDictionary{{AdDictionaryKeys::ErrorCode, std::to_string(code)}, {AdDictionaryKeys::ErrorMessage, message}};
}

// Counts the request before checking it, so refused loads show in LoadCount too. A null return has
// two meanings: the load was refused and OnLoadFailed is posted, or a load of this unit is already
// running and its result will answer both requests.
AdMediationService::Unit* AdMediationService::UnitToLoad(AdFormat format, const std::string& unitId) {
    ServiceDispatcher::Attach();
    ++loadCounts_[format];
    AdFormat served{};
    int code = 0;
    std::string message;
    if (!initialized_) {
        code = ErrorNotStarted;
        message = "the service has not started";
    } else if (!settings_.FormatOfUnit(unitId, served) || served != format) {
        code = ErrorUnknownUnit;
        message = "the network serves no such ad unit";
    }
    if (code != 0) {
        AdDictionary info = Info(format);
        info.update(Error(code, message));
        ServiceDispatcher::Post([format, unitId, info] { Call(format, &AdFormatCallbacks::OnLoadFailed, unitId, info); });
        return nullptr;
    }
    Unit& unit = units_[{format, unitId}];
    return unit.loading ? nullptr : &unit;
}

void AdMediationService::StartLoad(AdFormat format, const std::string& unitId) {
    Unit* unit = UnitToLoad(format, unitId);
    if (!unit) return;
    unit->loading = true;
    const std::uint64_t generation = ++unit->loadGeneration;
    ServiceDispatcher::PostAfter(settings_.LatencySeconds,
                                 [format, unitId, generation] { Instance().FinishLoad(format, unitId, generation); });
}

void AdMediationService::FinishLoad(AdFormat format, const std::string& unitId, std::uint64_t generation) {
    const auto it = units_.find({format, unitId});
    if (it == units_.end() || it->second.loadGeneration != generation || !it->second.loading) return;
    Unit& unit = it->second;
    unit.loading = false;
    // Drawn even when a failure is injected, so a finishing load uses up one random number either
    // way. With a probability of 0.7 a draw of 0.69 fills and one of 0.7 does not.
    const bool filled = plat::engine::Random::Value() < settings_.FillProbability;
    if (!settings_.FailLoad && filled) {
        unit.ready = true;
        Call(format, &AdFormatCallbacks::OnLoaded, unitId, Info(format));
        return;
    }
    const int code = settings_.FailLoad ? ErrorInjected : ErrorNoFill;
    const std::string message = settings_.FailLoad ? "load failure injected" : "no ad to fill";
    AdDictionary info = Info(format);
    info.update(Error(code, message));
    // The layer's failure comes before the load's. An ad that was ready before this load stays
    // ready, as a failure clears only the loading flag.
    Call(format, &AdFormatCallbacks::OnOneLayerLoadFailed, unitId, Info(format), Error(code, message));
    Call(format, &AdFormatCallbacks::OnLoadFailed, unitId, info);
}

void AdMediationService::LoadInterstitial(const std::string& unitId, const InterstitialExtra&) {
    StartLoad(AdFormat::Interstitial, unitId);
}

void AdMediationService::LoadRewarded(const std::string& unitId, const RewardedExtra&) {
    StartLoad(AdFormat::Rewarded, unitId);
}

void AdMediationService::LoadBanner(const std::string& unitId, const std::string&, const BannerExtra&) {
    StartLoad(AdFormat::Banner, unitId);
}

void AdMediationService::LoadNative(const std::string& unitId, const NativeExtra&) { StartLoad(AdFormat::Native, unitId); }

void AdMediationService::PostShowFailed(AdFormat format, const std::string& unitId, int code, const std::string& message) {
    ServiceDispatcher::Post([format, unitId, code, message, info = Info(format)] {
        Call(format, &AdFormatCallbacks::OnShowFailed, unitId, info, Error(code, message));
    });
}

// Each refusal is posted rather than called, so OnShowFailed does not run inside Show. The ready
// flag is spent before the injected failure is tested, so that failure costs the loaded ad and the
// next show needs a new load.
void AdMediationService::Show(AdFormat format, const std::string& unitId, const std::string&) {
    ServiceDispatcher::Attach();
    const auto it = units_.find({format, unitId});
    if (!initialized_) return PostShowFailed(format, unitId, ErrorNotStarted, "the service has not started");
    if (it == units_.end() || !it->second.ready || it->second.showing)
        return PostShowFailed(format, unitId, ErrorNotReady, "no ad is ready");
    Unit& unit = it->second;
    unit.ready = false;
    if (settings_.FailShow) return PostShowFailed(format, unitId, ErrorInjected, "show failure injected");
    unit.showing = true;
    unit.showId = nextShowId_++;
    ++showCount_;
    if (FullScreen(format)) StartFullScreenShow(format, unitId, unit);
    PostImpression(format, unitId);
}

void AdMediationService::StartFullScreenShow(AdFormat format, const std::string& unitId, Unit& unit) {
    const std::uint64_t showId = unit.showId;
    const bool rewarded = format == AdFormat::Rewarded;
    auto picture = pictureSource_ ? pictureSource_(showCount_) : nullptr;
    AdOverlay::Handlers handlers;
    handlers.OnClose = [format, unitId, showId] { Instance().CloseFullScreen(format, unitId, showId); };
    handlers.OnClick = [format, unitId] { Instance().Click(format, unitId); };
    if (overlay_) plat::engine::OverlayLayer::Hide(overlay_.get());
    overlay_ = std::make_shared<AdOverlay>(rewarded ? AdOverlay::Kind::Rewarded : AdOverlay::Kind::Interstitial,
                                           std::move(picture),
                                           rewarded ? settings_.RewardSeconds : settings_.InterstitialCloseAfterSeconds,
                                           std::move(handlers));
    plat::engine::OverlayLayer::Show(overlay_);
    if (rewarded) {
        ServiceDispatcher::PostAfter(settings_.RewardSeconds, [unitId, showId] {
            auto& service = Instance();
            const auto it = service.units_.find({AdFormat::Rewarded, unitId});
            // Closing before the reward time forfeits the reward. If show 3 is closed early and
            // the unit is on screen again as show 4 when the timer for 3 fires, the ids differ and
            // nothing is granted.
            if (it == service.units_.end() || !it->second.showing || it->second.showId != showId) return;
            if (service.overlay_) service.overlay_->GrantReward();
            Call(AdFormat::Rewarded, &AdFormatCallbacks::OnReward, unitId, service.Info(AdFormat::Rewarded));
        });
    }
}

void AdMediationService::PostImpression(AdFormat format, const std::string& unitId) {
    // Linear between the two bounds: from 2 to 10 with a draw of 0.25 gives 4, written as 4.0000.
    // The value is drawn at the time of the show and captured with the dictionary, so the format's
    // callback and the global handlers get the same revenue.
    const double ecpm = settings_.MinEcpm + (settings_.MaxEcpm - settings_.MinEcpm) * plat::engine::Random::Value();
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", ecpm);
    AdDictionary info = Info(format);
    info[AdDictionaryKeys::Revenue] = text;
    info[AdDictionaryKeys::Currency] = settings_.Currency;
    info[AdDictionaryKeys::Precision] = "estimated";
    ServiceDispatcher::Post([format, unitId, info] {
        Call(format, &AdFormatCallbacks::OnImpression, unitId, info);
        const auto handlers = Instance().impressionHandlers_;
        for (const auto& handler : handlers)
            if (handler) handler(info);
    });
}

void AdMediationService::CloseFullScreen(AdFormat format, const std::string& unitId, std::uint64_t showId) {
    const auto it = units_.find({format, unitId});
    // A second close of the same show, or a late one from an earlier show, ends here, so a show
    // posts OnClosed at most once.
    if (it == units_.end() || !it->second.showing || it->second.showId != showId) return;
    it->second.showing = false;
    if (overlay_) {
        plat::engine::OverlayLayer::Hide(overlay_.get());
        overlay_.reset();
    }
    ServiceDispatcher::Post([format, unitId, info = Info(format)] { Call(format, &AdFormatCallbacks::OnClosed, unitId, info); });
}

void AdMediationService::Click(AdFormat format, const std::string& unitId) {
    ServiceDispatcher::Post([format, unitId, info = Info(format)] { Call(format, &AdFormatCallbacks::OnClicked, unitId, info); });
}

void AdMediationService::Hide(AdFormat format, const std::string& unitId) {
    if (FullScreen(format)) return;
    const auto it = units_.find({format, unitId});
    if (it != units_.end()) it->second.showing = false;
}

void AdMediationService::Display(AdFormat format, const std::string& unitId) {
    if (FullScreen(format)) return;
    const auto it = units_.find({format, unitId});
    // Brings back a hidden unit that was shown at least once. Show ids start at 1, so a unit
    // merely loaded still has 0 and stays off. No impression is posted and the ready flag is
    // untouched.
    if (it != units_.end() && it->second.showId != 0) it->second.showing = true;
}

// Forgets the unit altogether, ready ad included, so it must be loaded again before it can be
// shown. A load that finishes while the unit has no entry ends without a callback.
void AdMediationService::Destroy(AdFormat format, const std::string& unitId) {
    if (FullScreen(format)) return;
    units_.erase({format, unitId});
}

}  // namespace plat::services
