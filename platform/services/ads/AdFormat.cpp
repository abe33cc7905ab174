/*
 * Maps each ad format to a fixed lowercase name; a value outside the enumeration, such as one cast
 * from an integer, gives "unknown".
 */
#include "platform/services/ads/AdFormat.h"

namespace plat::services {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Native: return "native";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Splash: return "splash";
    }
    return "unknown";
}

}  // namespace plat::services
