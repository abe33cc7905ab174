/*
 * Defines the event ids from a single macro list that is expanded several times: into the
 * enumeration, into an array of values, and in the source file into the name table. The length of
 * the value array gives the count, and a compile-time check ties each row's position to its value.
 * Together these let an id serve directly as an array index, both for names and in the listener
 * table. A new event therefore goes at the end of the list with the next free value, and the rest
 * follows from that one row.
 */
#pragma once
// Every event of the game, grouped by the module that owns it. The values are stored and compared as 32-bit
// integers and must never be renumbered: they are the contract between modules.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

namespace seekpix {

// The one list of every event: each member with its value, in value order. The enumeration, the name table
// and the count all come from it, and the values are checked to run 0, 1, 2, ... without a gap, so a member
// can never lack a name.
#define SEEKPIX_EVENT_IDS(X) \
    X(None, 0) \
    X(SwitchScene_SwitchToMainScene, 1) \
    X(SwitchScene_SwitchToLoginScene, 2) \
    X(SwitchScene_SwitchToGameScene, 3) \
    X(SwitchScene_LoadSceneDataFinished, 4) \
    X(SwitchScene_SwitchSceneComplete, 5) \
    X(SwitchScene_LoadSceneAndDataCompleted, 6) \
    X(SwitchScene_SwitchSceneShowComplete, 7) \
    X(LoginView_BuildLoginViewMediator, 8) \
    X(LoginView_CloseLoginViewMediator, 9) \
    X(LoginView_UpdateLoadingProgress, 10) \
    X(MainView_InitMainViewData, 11) \
    X(MainView_BuildMainViewMediator, 12) \
    X(MainView_CloseMainViewMediator, 13) \
    X(MainView_EnterMainViewState, 14) \
    X(MainView_BuildPenSkinMediator, 15) \
    X(MainView_ClosePenSkinMediator, 16) \
    X(MainView_BuildRedayMediator, 17) \
    X(MainView_CloseRedayMediator, 18) \
    X(MainView_OnBuildBannerPanel, 19) \
    X(MainView_AddUserResource, 20) \
    X(MainView_ReduceUserResource, 21) \
    X(MainView_UpdateUserResource, 22) \
    X(MainView_UpdateMoneyByAnimation, 23) \
    X(MainView_BuildMainBannerMenuMediator, 24) \
    X(MainView_CloseMainBannerMenuMediator, 25) \
    X(MainView_BuildClickMediator, 26) \
    X(MainView_CloseClickMediator, 27) \
    X(MianView_SwitchMainViewType, 28) \
    X(Setting_BuildSettingViewMediator, 29) \
    X(Setting_CloseSettingViewMediator, 30) \
    X(Setting_BuildLanguageMediator, 31) \
    X(Setting_CloseLanguageViewMediator, 32) \
    X(Setting_BuildLanguageSetMediator, 33) \
    X(Setting_CloseLanguageSetMediator, 34) \
    X(Setting_SetLanguageComplete, 35) \
    X(Purchase_BuildAdRemoveMediator, 36) \
    X(Purchase_CloseAdRemoveMediator, 37) \
    X(Purchase_InitPurchaseData, 38) \
    X(Purchase_UpdateVIPPermissionInfo, 39) \
    X(Purchase_Start2PurchaseGetVip, 40) \
    X(Purchase_VipPurchaseBack, 41) \
    X(Purchase_VIPOwnedStateUpdate, 42) \
    X(Loading_BuildLoadingMediator, 43) \
    X(Loading_CloseLoadingMediator, 44) \
    X(Loading_BuildNetLoadingMediator, 45) \
    X(Loading_CloseNetLoadingMediator, 46) \
    X(Loading_LoadingComplete, 47) \
    X(GeneralPrompt_BuildGeneralPromptMediator, 48) \
    X(GeneralPrompt_CloseGeneralPromptMediator, 49) \
    X(GeneralPrompt_BuildPublicAlearMediator, 50) \
    X(GeneralPrompt_ClosePublicAlearMediator, 51) \
    X(Ad_InitAdData, 52) \
    X(Ad_StartToWatchADs, 53) \
    X(Ad_OnADPlayComplete, 54) \
    X(AD_ADShowResultSucess, 55) \
    X(AD_ADShowResultFail, 56) \
    X(AD_ResetADTimes, 57) \
    X(AD_GetADData, 58) \
    X(AD_UpdateADInfo, 59) \
    X(AD_Start2LoadADs, 60) \
    X(AD_OnADsLoadComplete, 61) \
    X(AD_OpenADsLoadBack, 62) \
    X(AD_OpenADClose, 63) \
    X(AD_NativeADLoadBack, 64) \
    X(AD_BuildLoadInterADMediator, 65) \
    X(AD_CloseLoadInterADMediator, 66) \
    X(AD_LoadInterADTimeOver, 67) \
    X(ApplicationPause, 68) \
    X(Net_UpdateNetConnectState, 69) \
    X(Finished_BuildFinishedMediator, 70) \
    X(Finished_CloseFinishedMediator, 71) \
    X(Collection_BuildCollectionMediator, 72) \
    X(Collection_CloseCollectionMediator, 73) \
    X(Collection_BuildDownloadMediator, 74) \
    X(Collection_CloseDownloadMediator, 75) \
    X(Themes_InitThemeData, 76) \
    X(Themes_Swith2TargetTheme, 77) \
    X(Shop_BuildShopMediator, 78) \
    X(Shop_CloseShopMediator, 79) \
    X(Shop_BuildShopRewardsMediator, 80) \
    X(Shop_CloseShopRewardsMediator, 81) \
    X(Shop_BuildShopPopupMediator, 82) \
    X(Shop_CloseShopPopupMediator, 83) \
    X(Game_BuildGameMediator, 84) \
    X(Game_CloseGameMediator, 85) \
    X(Game_BuildGameFailMediator, 86) \
    X(Game_CloseGameFailMediator, 87) \
    X(Game_InitGameLevelData, 88) \
    X(Game_Start2Game, 89) \
    X(Game_UpdateLevelInfo, 90) \
    X(Game_FindOneItem, 91) \
    X(Game_LoseOneHeart, 92) \
    X(Game_LevelRecoveryHeartNum, 93) \
    X(Game_RetryLevel, 94) \
    X(Game_StartNextLevel, 95) \
    X(Game_UpdateLevel, 96) \
    X(Game_LevelCompleted, 97) \
    X(Game_UpdateNewLevelInfo, 98) \
    X(Game_ShowBeautyComplete, 99) \
    X(Game_UpdateBeautyInfo, 100) \
    X(Game_ShowGuideHand, 101) \
    X(Game_HideGuideHand, 102) \
    X(LevelEditor_SelectLevelItem, 103) \
    X(GoldAnim_PlayGoldAnima, 104) \
    X(GoldAnim_StartPlayGoldAnima, 105) \
    X(GoldAnima_PlayGoldAnimaComplete, 106) \
    X(Story_InitStoryData, 107) \
    X(Story_BuildConversationMediator, 108) \
    X(Story_CloseConversationMediator, 109)

// Each row becomes one enumerator, so X(Game_FindOneItem, 91) gives Game_FindOneItem = 91. The
// fixed underlying type lets an EventId hold any 32-bit value, so casting an integer that is not
// in the list is well defined; the listener table keeps such ids in its map.
enum class EventId : std::int32_t {
#define SEEKPIX_EVENT_ID_MEMBER(name, value) name = value,
    SEEKPIX_EVENT_IDS(SEEKPIX_EVENT_ID_MEMBER)
#undef SEEKPIX_EVENT_ID_MEMBER
};

namespace detail {

// The same rows reduced to their values, in the order they are written. The enumeration cannot be
// walked by position, and C++ accepts two enumerators with equal values, so the check below needs
// this array to find gaps, repeats and rows out of order.
inline constexpr std::int32_t EventIdValues[] = {
#define SEEKPIX_EVENT_ID_VALUE(name, value) value,
    SEEKPIX_EVENT_IDS(SEEKPIX_EVENT_ID_VALUE)
#undef SEEKPIX_EVENT_ID_VALUE
};

// Compares every value with its position. If the row for 50 were taken out, position 50 would hold
// 51 and the result would be false; a second row with value 91 would sit at position 92 and fail
// in the same way.
constexpr bool EventIdValuesAreContiguous() {
    for (std::size_t i = 0; i < std::size(EventIdValues); ++i)
        if (EventIdValues[i] != static_cast<std::int32_t>(i)) return false;
    // A row dropped from the very end still gets here: values 0 to 108 are contiguous too, and the
    // count simply becomes 109.
    return true;
}

}  // namespace detail

// The number of rows, 110 for the values 0 to 109. While the check below holds, it is also one
// more than the highest listed id, which is why range tests are written as value >= 0 && value <
// EventIdCount. It sizes the name table and the listener table's flat array, so both grow with the
// list.
inline constexpr std::int32_t EventIdCount = static_cast<std::int32_t>(std::size(detail::EventIdValues));
// Stops the build, because a gap would otherwise shift lookups without any error. Without a row
// for 50 the count would be 109: the name of event 51 would sit at index 50, and event 109 would
// fall outside the range and be treated as unlisted.
static_assert(detail::EventIdValuesAreContiguous(), "event ids must run 0, 1, 2, ... in list order");

// The member's name ("Game_FindOneItem"); a value outside the enumeration reads as its number.
std::string EventIdName(EventId id);

}  // namespace seekpix
