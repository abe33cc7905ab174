#pragma once
// The ad placements. A placement's value is also its row id in the ad config table; the leading digits give the
// ad format (11 interstitial, 22 banner, 33 native, 44 rewarded, 55 app open).
#include <cstdint>

namespace seekpix {

enum class ADPlacement : std::int32_t {
    InterAD_Next = 110001,
    InterAD_retry = 110002,
    InterAD_story = 110003,
    InterAD_BackMain = 110004,
    BannerAD = 220001,
    BannerAD_Story = 220001,
    NativeAD_Language = 330001,
    NativeAD_Ready = 330002,
    NativeAD_Main = 330003,
    NativeAD_Result = 330004,
    SaveBeauty = 440001,
    RecoveryHeartNum = 440002,
    RewardGold = 440003,
    OpenAD = 550001,
};

}  // namespace seekpix
