#pragma once
// The running copy of the saved ad counters, by placement id. A placement's record is shared: the ad info
// that put it here changes the stored counters through it. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ads/ADData.h"

namespace seekpix {

class UserADData;

class ADDataStore {
public:
    static inline std::int64_t DayStamp = 0;
    // Staging list, rebuilt from ById for each save.
    static inline std::vector<std::shared_ptr<ADData>> List;
    static inline std::map<int, std::shared_ptr<ADData>> ById;
    // The record last loaded or collected.
    static inline std::shared_ptr<UserADData> Record;
    static inline int StatCount = 0;
    static inline double StatValue = 0;
    static inline int InterCount = 0;
    static inline double InterRevenue = 0;

    // Interstitial revenues are reported in batches of this many.
    static constexpr int InterstitialBatch = 3;

    static std::int64_t GetDayStamp() { return DayStamp; }
    // Stores t unless it is 0.
    static void SetDayStamp(std::int64_t t);
    static int Count() { return static_cast<int>(ById.size()); }
    // Nothing for none; an id already stored takes the record's Times and Count.
    static void Put(const std::shared_ptr<ADData>& data);
    static std::shared_ptr<ADData> Get(int id);
    static int GetTimes(int id);
    static void SetTimes(int id, int times);
    static int GetCount(int id);
    static void SetCount(int id, int count);

    static void FromUserData(const std::shared_ptr<UserADData>& record);
    static std::shared_ptr<UserADData> ToUserData();

    static int GetStatCount() { return StatCount; }
    static void SetStatCount(int v) { StatCount = v; }
    static double GetStatValue() { return StatValue; }
    static void SetStatValue(double v) { StatValue = v; }
    static int GetInterCount() { return InterCount; }
    static void SetInterCount(int v) { InterCount = v; }
    static double GetInterRevenue() { return InterRevenue; }
    static void SetInterRevenue(double v) { InterRevenue = v; }

    // Not called: the interstitial revenue batch, reported every InterstitialBatch revenues, and the rewarded
    // revenue report.
    static void AddInterstitialRevenue(double value);
    static void ReportRewardRevenue(double value);

    // The store of a fresh process (tests).
    static void Clear();
};

}  // namespace seekpix
