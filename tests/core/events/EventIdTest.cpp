// Every event id's value and name, as the event table of the design gives them. Written from that table,
// not from the code, so that a renamed, renumbered, added or dropped member fails here.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/events/EventId.h"

namespace seekpix {
namespace {

// One row of the table: the enumerator, the number it must have and the text it must read as.
// Number and text are written out as literals, not derived from id, since a row that took them
// from the enumerator would agree with any renumbering and prove nothing.
struct ContractEntry {
    // Naming the enumerator here makes a renamed or dropped member fail at compile time, before
    // any test runs.
    EventId id;
    std::int32_t value;
    // Points at a string literal, so it stays valid for the whole run and the table can be
    // constexpr.
    const char* name;
};

// Rows stand in value order without gaps, from 0 for None to 109, so a row's index is also its
// value and there are 110 rows. A new member needs a row at the index equal to its value; one put
// in the middle shifts the number of each row after it. Names count letter for letter, including
// Ad_ in 52 to 54 against AD_ in 55 to 67, and GoldAnim_ in 104 and 105 against GoldAnima_ in 106,
// so evening out a spelling on one side alone breaks the build or the test.
constexpr ContractEntry kContract[] = {
    {EventId::None, 0, "None"},
    {EventId::SwitchScene_SwitchToMainScene, 1, "SwitchScene_SwitchToMainScene"},
    {EventId::SwitchScene_SwitchToLoginScene, 2, "SwitchScene_SwitchToLoginScene"},
    {EventId::SwitchScene_SwitchToGameScene, 3, "SwitchScene_SwitchToGameScene"},
    {EventId::SwitchScene_LoadSceneDataFinished, 4, "SwitchScene_LoadSceneDataFinished"},
    {EventId::SwitchScene_SwitchSceneComplete, 5, "SwitchScene_SwitchSceneComplete"},
    {EventId::SwitchScene_LoadSceneAndDataCompleted, 6, "SwitchScene_LoadSceneAndDataCompleted"},
    {EventId::SwitchScene_SwitchSceneShowComplete, 7, "SwitchScene_SwitchSceneShowComplete"},
    {EventId::LoginView_BuildLoginViewMediator, 8, "LoginView_BuildLoginViewMediator"},
    {EventId::LoginView_CloseLoginViewMediator, 9, "LoginView_CloseLoginViewMediator"},
    {EventId::LoginView_UpdateLoadingProgress, 10, "LoginView_UpdateLoadingProgress"},
    {EventId::MainView_InitMainViewData, 11, "MainView_InitMainViewData"},
    {EventId::MainView_BuildMainViewMediator, 12, "MainView_BuildMainViewMediator"},
    {EventId::MainView_CloseMainViewMediator, 13, "MainView_CloseMainViewMediator"},
    {EventId::MainView_EnterMainViewState, 14, "MainView_EnterMainViewState"},
    {EventId::MainView_BuildPenSkinMediator, 15, "MainView_BuildPenSkinMediator"},
    {EventId::MainView_ClosePenSkinMediator, 16, "MainView_ClosePenSkinMediator"},
    {EventId::MainView_BuildRedayMediator, 17, "MainView_BuildRedayMediator"},
    {EventId::MainView_CloseRedayMediator, 18, "MainView_CloseRedayMediator"},
    {EventId::MainView_OnBuildBannerPanel, 19, "MainView_OnBuildBannerPanel"},
    {EventId::MainView_AddUserResource, 20, "MainView_AddUserResource"},
    {EventId::MainView_ReduceUserResource, 21, "MainView_ReduceUserResource"},
    {EventId::MainView_UpdateUserResource, 22, "MainView_UpdateUserResource"},
    {EventId::MainView_UpdateMoneyByAnimation, 23, "MainView_UpdateMoneyByAnimation"},
    {EventId::MainView_BuildMainBannerMenuMediator, 24, "MainView_BuildMainBannerMenuMediator"},
    {EventId::MainView_CloseMainBannerMenuMediator, 25, "MainView_CloseMainBannerMenuMediator"},
    {EventId::MainView_BuildClickMediator, 26, "MainView_BuildClickMediator"},
    {EventId::MainView_CloseClickMediator, 27, "MainView_CloseClickMediator"},
    {EventId::MianView_SwitchMainViewType, 28, "MianView_SwitchMainViewType"},
    {EventId::Setting_BuildSettingViewMediator, 29, "Setting_BuildSettingViewMediator"},
    {EventId::Setting_CloseSettingViewMediator, 30, "Setting_CloseSettingViewMediator"},
    {EventId::Setting_BuildLanguageMediator, 31, "Setting_BuildLanguageMediator"},
    {EventId::Setting_CloseLanguageViewMediator, 32, "Setting_CloseLanguageViewMediator"},
    {EventId::Setting_BuildLanguageSetMediator, 33, "Setting_BuildLanguageSetMediator"},
    {EventId::Setting_CloseLanguageSetMediator, 34, "Setting_CloseLanguageSetMediator"},
    {EventId::Setting_SetLanguageComplete, 35, "Setting_SetLanguageComplete"},
    {EventId::Purchase_BuildAdRemoveMediator, 36, "Purchase_BuildAdRemoveMediator"},
    {EventId::Purchase_CloseAdRemoveMediator, 37, "Purchase_CloseAdRemoveMediator"},
    {EventId::Purchase_InitPurchaseData, 38, "Purchase_InitPurchaseData"},
    {EventId::Purchase_UpdateVIPPermissionInfo, 39, "Purchase_UpdateVIPPermissionInfo"},
    {EventId::Purchase_Start2PurchaseGetVip, 40, "Purchase_Start2PurchaseGetVip"},
    {EventId::Purchase_VipPurchaseBack, 41, "Purchase_VipPurchaseBack"},
    {EventId::Purchase_VIPOwnedStateUpdate, 42, "Purchase_VIPOwnedStateUpdate"},
    {EventId::Loading_BuildLoadingMediator, 43, "Loading_BuildLoadingMediator"},
    {EventId::Loading_CloseLoadingMediator, 44, "Loading_CloseLoadingMediator"},
    {EventId::Loading_BuildNetLoadingMediator, 45, "Loading_BuildNetLoadingMediator"},
    {EventId::Loading_CloseNetLoadingMediator, 46, "Loading_CloseNetLoadingMediator"},
    {EventId::Loading_LoadingComplete, 47, "Loading_LoadingComplete"},
    {EventId::GeneralPrompt_BuildGeneralPromptMediator, 48, "GeneralPrompt_BuildGeneralPromptMediator"},
    {EventId::GeneralPrompt_CloseGeneralPromptMediator, 49, "GeneralPrompt_CloseGeneralPromptMediator"},
    {EventId::GeneralPrompt_BuildPublicAlearMediator, 50, "GeneralPrompt_BuildPublicAlearMediator"},
    {EventId::GeneralPrompt_ClosePublicAlearMediator, 51, "GeneralPrompt_ClosePublicAlearMediator"},
    {EventId::Ad_InitAdData, 52, "Ad_InitAdData"},
    {EventId::Ad_StartToWatchADs, 53, "Ad_StartToWatchADs"},
    {EventId::Ad_OnADPlayComplete, 54, "Ad_OnADPlayComplete"},
    {EventId::AD_ADShowResultSucess, 55, "AD_ADShowResultSucess"},
    {EventId::AD_ADShowResultFail, 56, "AD_ADShowResultFail"},
    {EventId::AD_ResetADTimes, 57, "AD_ResetADTimes"},
    {EventId::AD_GetADData, 58, "AD_GetADData"},
    {EventId::AD_UpdateADInfo, 59, "AD_UpdateADInfo"},
    {EventId::AD_Start2LoadADs, 60, "AD_Start2LoadADs"},
    {EventId::AD_OnADsLoadComplete, 61, "AD_OnADsLoadComplete"},
    {EventId::AD_OpenADsLoadBack, 62, "AD_OpenADsLoadBack"},
    {EventId::AD_OpenADClose, 63, "AD_OpenADClose"},
    {EventId::AD_NativeADLoadBack, 64, "AD_NativeADLoadBack"},
    {EventId::AD_BuildLoadInterADMediator, 65, "AD_BuildLoadInterADMediator"},
    {EventId::AD_CloseLoadInterADMediator, 66, "AD_CloseLoadInterADMediator"},
    {EventId::AD_LoadInterADTimeOver, 67, "AD_LoadInterADTimeOver"},
    {EventId::ApplicationPause, 68, "ApplicationPause"},
    {EventId::Net_UpdateNetConnectState, 69, "Net_UpdateNetConnectState"},
    {EventId::Finished_BuildFinishedMediator, 70, "Finished_BuildFinishedMediator"},
    {EventId::Finished_CloseFinishedMediator, 71, "Finished_CloseFinishedMediator"},
    {EventId::Collection_BuildCollectionMediator, 72, "Collection_BuildCollectionMediator"},
    {EventId::Collection_CloseCollectionMediator, 73, "Collection_CloseCollectionMediator"},
    {EventId::Collection_BuildDownloadMediator, 74, "Collection_BuildDownloadMediator"},
    {EventId::Collection_CloseDownloadMediator, 75, "Collection_CloseDownloadMediator"},
    {EventId::Themes_InitThemeData, 76, "Themes_InitThemeData"},
    {EventId::Themes_Swith2TargetTheme, 77, "Themes_Swith2TargetTheme"},
    {EventId::Shop_BuildShopMediator, 78, "Shop_BuildShopMediator"},
    {EventId::Shop_CloseShopMediator, 79, "Shop_CloseShopMediator"},
    {EventId::Shop_BuildShopRewardsMediator, 80, "Shop_BuildShopRewardsMediator"},
    {EventId::Shop_CloseShopRewardsMediator, 81, "Shop_CloseShopRewardsMediator"},
    {EventId::Shop_BuildShopPopupMediator, 82, "Shop_BuildShopPopupMediator"},
    {EventId::Shop_CloseShopPopupMediator, 83, "Shop_CloseShopPopupMediator"},
    {EventId::Game_BuildGameMediator, 84, "Game_BuildGameMediator"},
    {EventId::Game_CloseGameMediator, 85, "Game_CloseGameMediator"},
    {EventId::Game_BuildGameFailMediator, 86, "Game_BuildGameFailMediator"},
    {EventId::Game_CloseGameFailMediator, 87, "Game_CloseGameFailMediator"},
    {EventId::Game_InitGameLevelData, 88, "Game_InitGameLevelData"},
    {EventId::Game_Start2Game, 89, "Game_Start2Game"},
    {EventId::Game_UpdateLevelInfo, 90, "Game_UpdateLevelInfo"},
    {EventId::Game_FindOneItem, 91, "Game_FindOneItem"},
    {EventId::Game_LoseOneHeart, 92, "Game_LoseOneHeart"},
    {EventId::Game_LevelRecoveryHeartNum, 93, "Game_LevelRecoveryHeartNum"},
    {EventId::Game_RetryLevel, 94, "Game_RetryLevel"},
    {EventId::Game_StartNextLevel, 95, "Game_StartNextLevel"},
    {EventId::Game_UpdateLevel, 96, "Game_UpdateLevel"},
    {EventId::Game_LevelCompleted, 97, "Game_LevelCompleted"},
    {EventId::Game_UpdateNewLevelInfo, 98, "Game_UpdateNewLevelInfo"},
    {EventId::Game_ShowBeautyComplete, 99, "Game_ShowBeautyComplete"},
    {EventId::Game_UpdateBeautyInfo, 100, "Game_UpdateBeautyInfo"},
    {EventId::Game_ShowGuideHand, 101, "Game_ShowGuideHand"},
    {EventId::Game_HideGuideHand, 102, "Game_HideGuideHand"},
    {EventId::LevelEditor_SelectLevelItem, 103, "LevelEditor_SelectLevelItem"},
    {EventId::GoldAnim_PlayGoldAnima, 104, "GoldAnim_PlayGoldAnima"},
    {EventId::GoldAnim_StartPlayGoldAnima, 105, "GoldAnim_StartPlayGoldAnima"},
    {EventId::GoldAnima_PlayGoldAnimaComplete, 106, "GoldAnima_PlayGoldAnimaComplete"},
    {EventId::Story_InitStoryData, 107, "Story_InitStoryData"},
    {EventId::Story_BuildConversationMediator, 108, "Story_BuildConversationMediator"},
    {EventId::Story_CloseConversationMediator, 109, "Story_CloseConversationMediator"},
};

// Walks the table and not the enumeration, so a member without a row is noticed only through the
// count. The loop then ties enumerator, number, position and name together: for row 28 the
// enumerator must cast to 28, that 28 must equal the index, and EventIdName of 28 must give the
// row's name.
TEST(EventIdContract, EveryMemberHasTheValueAndNameOfTheTable) {
    // Ends the test on a mismatch, so the loop runs only over a table of the right length. A
    // member that raises EventIdCount to 111 without a new row fails here as 111 against 110.
    ASSERT_EQ(EventIdCount, static_cast<std::int32_t>(std::size(kContract)));
    for (std::size_t i = 0; i < std::size(kContract); ++i) {
        const ContractEntry& e = kContract[i];
        // Catches a renumbered member: if the enumerator of row 5 moved to 6, this compares 6 with
        // 5. A failed expectation does not stop the loop, so one run lists each row that is off,
        // and the name tells which.
        EXPECT_EQ(static_cast<std::int32_t>(e.id), e.value) << e.name;
        // Checks the table itself, not the enumeration: a skipped, repeated or swapped number
        // makes value and index differ. Together with the count it proves that the rows cover 0 to
        // EventIdCount - 1 exactly once.
        EXPECT_EQ(e.value, static_cast<std::int32_t>(i)) << e.name;
        // Looks the name up from the number, not from id. The message carries the number because
        // the failed comparison already prints the name. GoogleTest compares two plain char
        // pointers by address, so this checks the text only while EventIdName returns a string
        // type.
        EXPECT_EQ(EventIdName(static_cast<EventId>(e.value)), e.name) << e.value;
    }
}

// Pins what EventIdName gives on both sides of the valid range 0 to 109: a value without a member
// yields its decimal digits, not an empty text or an exception.
TEST(EventIdContract, AValueOutsideTheEnumerationReadsAsItsNumber) {
    // EventIdCount is one past the last member, 109, so it is the smallest positive value without
    // a name. The expected text is a literal, so adding a member means changing it by hand along
    // with the table.
    EXPECT_EQ(EventIdName(static_cast<EventId>(EventIdCount)), "110");
    // A negative value must keep its sign; taken as unsigned 32 bits, the same value would read
    // 4294967295.
    EXPECT_EQ(EventIdName(static_cast<EventId>(-1)), "-1");
}

}  // namespace
}  // namespace seekpix
