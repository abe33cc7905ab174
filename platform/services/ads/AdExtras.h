#pragma once
// The extra settings each format's load takes. The test network keeps them as it receives them.
#include <map>
#include <string>

namespace plat::services {

using AdCustomMap = std::map<std::string, std::string>;

enum class AdAnchor { TopCenter, Center, BottomCenter };

struct InterstitialExtra {
    AdCustomMap CustomMap;
};

struct RewardedExtra {
    std::string UserId;
    std::string CustomData;
    AdCustomMap CustomMap;
};

// Banner and native placements: an area of the screen in pixels.
struct BannerExtra {
    float X = 0, Y = 0, Width = 0, Height = 0;
    AdAnchor Anchor = AdAnchor::BottomCenter;
    bool CloseAutoShow = false;
    AdCustomMap CustomMap;
};

struct NativeExtra {
    float X = 0, Y = 0, Width = 0, Height = 0;
    AdAnchor Anchor = AdAnchor::BottomCenter;
    AdCustomMap CustomMap;
};

}  // namespace plat::services
