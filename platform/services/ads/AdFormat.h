#pragma once
// The ad formats of the mediation service.
#include <cstdint>

namespace plat::services {

enum class AdFormat : std::int32_t { Banner, Interstitial, Native, Rewarded, Splash };

// "banner", "interstitial", "native", "rewarded", "splash": the format's name in callback dictionaries and
// in the settings' unit list.
const char* AdFormatName(AdFormat format);

}  // namespace plat::services
