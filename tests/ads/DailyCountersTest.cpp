// The daily counters across starts: the first start fills and stores every placement, a restart on the
// same day keeps the counts, the first start on a later day resets the limited placements, an app open
// across midnight keeps the old day's counts, and a row the store does not know yet is stored and saved.
#include <gtest/gtest.h>

#include <fstream>

#include "AdsTestEnvironment.h"
#include "ads/ADDataStore.h"
#include "ads/UserADData.h"
#include "core/events/EventCenter.h"
#include "core/timers/TimerUtil.h"
#include "core/userdata/UserDataManager.h"
#include "platform/engine/Time.h"

namespace adstest {
namespace {

using namespace seekpix;

// Local times of the test clock (eight hours ahead of UTC), as UTC instants.
plat::engine::Time::WallClock::time_point LocalTime(int day, int hour, int minute) {
    // The result is a UTC instant eight hours behind the local reading. LocalTime(6, 0, 30) is
    // 16:30 UTC on 5 March, the same UTC date as LocalTime(5, 23, 59), so the resets expected
    // below hold only if days are told apart by local midnight.
    constexpr std::int64_t March1Utc = 1709251200;  // 2024-03-01 00:00 UTC
    // Days count from 1, so day 5 adds four whole days to the first of March.
    const std::int64_t local = March1Utc + (day - 1) * 86400 + hour * 3600 + minute * 60;
    return plat::engine::Time::WallClock::time_point(std::chrono::seconds(local - 8 * 3600));
}

class DailyCountersTest : public AdsTest {
protected:
    // Each call builds a new manager over the same folder, so nothing passes from one start to the
    // next except through the file. SavedFile must read the name this pattern gives for
    // UserADData.
    UserDataManager Manager() const {
        return UserDataManager((DataFolder() / "UserData" / "{0}.json").string(), {UserDataInfoOf<UserADData>()});
    }
    // The app starts (at the given local time): its saved counters load, then the main scene builds the
    // placement records.
    void StartApp(plat::engine::Time::WallClock::time_point at) {
        // The clock moves first, because building the placement records reads it for the day
        // stamp.
        plat::engine::Time::SetVirtualUtc(at);
        if (facade) facade->OnRemoveModule();
        // The store and the UserADData instance outlive a start inside one test process. Both are
        // emptied before LoadAll, so counts seen after a restart can only have come from the file.
        ADDataStore::Clear();
        UserADData::Instance() = std::make_shared<UserADData>();
        Manager().LoadAll();
        RegisterAdModule();
    }
    // This only saves. The records stay in memory until the next StartApp clears them, and a test
    // that skips this call loses its counts at that point.
    void QuitApp() { Manager().SaveAll(); }
    // Counts one watched ad without showing one. The success notice goes out as an int, because
    // listeners are matched by argument types and the same event sent with an ADPlacement is heard
    // by no listener.
    void RewardedSuccess(ADPlacement p) {
        EventCenter::Broadcast<ADPlacement, int>(EventId::Ad_StartToWatchADs, p, 1);
        EventCenter::Broadcast<int>(EventId::AD_ADShowResultSucess, static_cast<int>(p));
    }
    // Needs a started app and a placement that has a table row; at() throws for an id without a
    // record.
    const ADInfo& Info(ADPlacement p) const { return *facade->Proxy->InfoById.at(static_cast<int>(p)); }
    // Needs an earlier QuitApp in the test, since parsing a file that is not there throws.
    nlohmann::json SavedFile() const {
        std::ifstream in(DataFolder() / "UserData" / "UserADData.json");
        return nlohmann::json::parse(in);
    }
};

TEST_F(DailyCountersTest, TheFirstStartStoresEveryPlacementWithAFullDayAndStampsNow) {
    StartApp(LocalTime(5, 18, 0));
    EXPECT_EQ(ADDataStore::DayStamp, TimerUtil::NowSeconds());
    ASSERT_EQ(facade->Proxy->Infos.size(), 11u);
    for (const auto& info : facade->Proxy->Infos) {
        EXPECT_EQ(info->Remaining, info->MaxPerDay) << info->Id;
        EXPECT_EQ(info->WatchedCount, 0) << info->Id;
        EXPECT_EQ(ADDataStore::Get(info->Id), info->Data) << "the store holds the info's own record";
    }
    QuitApp();
    const auto saved = SavedFile();
    EXPECT_EQ(saved["DayStamp"], ADDataStore::DayStamp);
    ASSERT_EQ(saved["ADDataList"].size(), 11u);
    // Interstitials have a daily limit of 0, so a full day is 0 for them, while 440003 starts with
    // 20. The two indexes also fix the order in which entries are saved.
    EXPECT_EQ(saved["ADDataList"][0], nlohmann::json::parse(R"({"Id":110001,"Times":0,"Count":0})"));
    EXPECT_EQ(saved["ADDataList"][9], nlohmann::json::parse(R"({"Id":440003,"Times":20,"Count":0})"));
}

TEST_F(DailyCountersTest, ARestartOnTheSameDayKeepsTheCountsAndALaterDayResetsTheDailyOnes) {
    StartApp(LocalTime(5, 8, 0));
    const auto firstStamp = ADDataStore::DayStamp;
    RewardedSuccess(ADPlacement::RewardGold);
    RewardedSuccess(ADPlacement::RewardGold);
    QuitApp();

    // Still the same local day, 15 hours and 59 minutes later: 20 less two watched ads gives 18,
    // and the stamp stays that of the first start.
    StartApp(LocalTime(5, 23, 59));
    EXPECT_EQ(Info(ADPlacement::RewardGold).Remaining, 18);
    EXPECT_EQ(Info(ADPlacement::RewardGold).WatchedCount, 2);
    EXPECT_EQ(ADDataStore::DayStamp, firstStamp);
    QuitApp();

    // Only 31 minutes after the last start, but past local midnight. The reset depends on the
    // date, not on the time gone by, and it refills Remaining without touching WatchedCount.
    StartApp(LocalTime(6, 0, 30));
    EXPECT_EQ(Info(ADPlacement::RewardGold).Remaining, 20);
    EXPECT_EQ(Info(ADPlacement::RewardGold).WatchedCount, 2) << "totals stay";
    EXPECT_EQ(ADDataStore::DayStamp, TimerUtil::NowSeconds()) << "the present moment, not the day's start";
    EXPECT_EQ(ADDataStore::GetTimes(440003), 20);
}

TEST_F(DailyCountersTest, AnAppOpenAcrossMidnightKeepsTheOldDaysCountsUntilItsNextStart) {
    StartApp(LocalTime(5, 23, 50));
    RewardedSuccess(ADPlacement::SaveBeauty);
    // Only the clock moves here, with no start, so the second watch still counts against day 5: 10
    // - 2 = 8. The refill to 10 comes with the StartApp below.
    plat::engine::Time::SetVirtualUtc(LocalTime(6, 0, 10));
    RewardedSuccess(ADPlacement::SaveBeauty);
    EXPECT_EQ(Info(ADPlacement::SaveBeauty).Remaining, 8);
    QuitApp();
    StartApp(LocalTime(6, 0, 20));
    EXPECT_EQ(Info(ADPlacement::SaveBeauty).Remaining, 10);
}

TEST_F(DailyCountersTest, APlacementAddedInALaterVersionIsStoredAndItsCountsSurviveARestart) {
    // Rows must be in place before StartApp, which builds the records from them.
    ADConfig::Instance().Rows.clear();
    PutADRow(440002, 4, 10);
    StartApp(LocalTime(5, 9, 0));
    QuitApp();  // saved without the row the next version adds

    PutADRow(440003, 4, 20);
    // The file already carries the stamp of this day, so no daily reset runs that could fill in
    // the new row. The row must get its 20 and its place in the store by itself; after one watch
    // 19 are left.
    StartApp(LocalTime(5, 10, 0));
    RewardedSuccess(ADPlacement::RewardGold);
    QuitApp();
    StartApp(LocalTime(5, 11, 0));
    EXPECT_EQ(Info(ADPlacement::RewardGold).Remaining, 19);
    EXPECT_EQ(Info(ADPlacement::RewardGold).WatchedCount, 1);
    EXPECT_EQ(SavedFile()["ADDataList"].size(), 2u);
}

TEST_F(DailyCountersTest, APlacementsRecordCanBeAskedForAndItsDayResetOnRequest) {
    struct Answers {
        std::vector<std::shared_ptr<ADInfo>> infos;
        void On(std::shared_ptr<ADInfo> info) { infos.push_back(std::move(info)); }
    } answers;
    // Listening begins before the start, so the single answer expected below also shows that
    // neither the start nor the counted watch sends this event.
    EventCenter::AddListener(EventId::AD_UpdateADInfo, &answers, &Answers::On);
    StartApp(LocalTime(5, 9, 0));
    RewardedSuccess(ADPlacement::RecoveryHeartNum);
    EventCenter::Broadcast<ADPlacement>(EventId::AD_GetADData, ADPlacement::RecoveryHeartNum);
    // An id without a record gets no answer at all, not a null one.
    EventCenter::Broadcast<ADPlacement>(EventId::AD_GetADData, static_cast<ADPlacement>(123));
    ASSERT_EQ(answers.infos.size(), 1u);
    EXPECT_EQ(answers.infos[0]->Remaining, 9);
    // The request refills the day's 10 and leaves the total at 1, both in the info and in the
    // store.
    EventCenter::Broadcast<ADPlacement>(EventId::AD_ResetADTimes, ADPlacement::RecoveryHeartNum);
    EXPECT_EQ(Info(ADPlacement::RecoveryHeartNum).Remaining, 10);
    EXPECT_EQ(ADDataStore::GetTimes(440002), 10);
    EXPECT_EQ(ADDataStore::GetCount(440002), 1);
    // The listener lives on this test's stack, so it has to be taken off before the test returns.
    EventCenter::RemoveListener(EventId::AD_UpdateADInfo, &answers, &Answers::On);
}

}  // namespace
}  // namespace adstest
