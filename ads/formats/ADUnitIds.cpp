#include "ads/formats/ADUnitIds.h"

#include <optional>

#include "platform/services/ServiceSettings.h"
#include "platform/services/ads/AdFormat.h"
#include "platform/services/ads/TestAdNetworkSettings.h"

namespace seekpix {
namespace {

std::optional<ADUnitIds>& Cached() {
    static std::optional<ADUnitIds> cached;
    return cached;
}

ADUnitIds Read() {
    using plat::services::ServiceSettings;
    const auto settings = ServiceSettings::Load();
    const auto& mediation = ServiceSettings::Section(settings, plat::services::TestAdNetworkSettings::MediationSection);
    const auto& units = ServiceSettings::Section(mediation, "units");
    ADUnitIds ids;
    ids.AppId = ServiceSettings::String(mediation, "appId");
    ids.Banner = ServiceSettings::String(units, plat::services::AdFormatName(plat::services::AdFormat::Banner));
    ids.Interstitial = ServiceSettings::String(units, plat::services::AdFormatName(plat::services::AdFormat::Interstitial));
    ids.Native = ServiceSettings::String(units, plat::services::AdFormatName(plat::services::AdFormat::Native));
    ids.Rewarded = ServiceSettings::String(units, plat::services::AdFormatName(plat::services::AdFormat::Rewarded));
    return ids;
}

}  // namespace

const ADUnitIds& ADUnitIds::Get() {
    if (!Cached()) Cached() = Read();
    return *Cached();
}

void ADUnitIds::Reload() { Cached() = Read(); }

}  // namespace seekpix
