#pragma once
// The ad service's app id and the ad unit of each format. They are settings (ServiceSettings, section
// "adMediation"), read once; they are never written to a log.
#include <string>

namespace seekpix {

class ADUnitIds {
public:
    std::string AppId;
    std::string Banner;
    std::string Interstitial;
    std::string Native;
    std::string Rewarded;

    // Read on first use.
    static const ADUnitIds& Get();
    // Reads the settings again (tests, after changing them).
    static void Reload();
};

}  // namespace seekpix
