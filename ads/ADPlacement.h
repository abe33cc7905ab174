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

// The member's name ("InterAD_Next"); BannerAD_Story shares BannerAD's value and name. An id of no member
// gives "Unknown".
constexpr const char* ADPlacementName(ADPlacement placement) {
    switch (placement) {
        case ADPlacement::InterAD_Next: return "InterAD_Next";
        case ADPlacement::InterAD_retry: return "InterAD_retry";
        case ADPlacement::InterAD_story: return "InterAD_story";
        case ADPlacement::InterAD_BackMain: return "InterAD_BackMain";
        case ADPlacement::BannerAD: return "BannerAD";
        case ADPlacement::NativeAD_Language: return "NativeAD_Language";
        case ADPlacement::NativeAD_Ready: return "NativeAD_Ready";
        case ADPlacement::NativeAD_Main: return "NativeAD_Main";
        case ADPlacement::NativeAD_Result: return "NativeAD_Result";
        case ADPlacement::SaveBeauty: return "SaveBeauty";
        case ADPlacement::RecoveryHeartNum: return "RecoveryHeartNum";
        case ADPlacement::RewardGold: return "RewardGold";
        case ADPlacement::OpenAD: return "OpenAD";
    }
    return "Unknown";
}

}  // namespace seekpix
