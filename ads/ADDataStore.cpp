/*
 * Holds the running ad counters in static members shared by the whole ad module. FromUserData
 * fills them from a saved record, the getters and setters then work by placement id, and
 * ToUserData writes the current state back. Interstitial revenue gathers here until a batch is
 * full and then goes to AppEventsReporter.
 */
#include "ads/ADDataStore.h"

#include "ads/UserADData.h"
#include "ads/analytics/AppEventsReporter.h"

namespace seekpix {

void ADDataStore::SetDayStamp(std::int64_t t) {
    // A stamp of 0 means that no day is stored, which ADProxy::InitAdData tests for; only a direct
    // assignment, as in Clear, brings that state back.
    if (t != 0) DayStamp = t;
}

void ADDataStore::Put(const std::shared_ptr<ADData>& data) {
    if (!data) return;
    if (const auto it = ById.find(data->Id); it != ById.end() && it->second) {
        // The stored object is changed in place, not swapped, so whoever holds a pointer to it
        // sees the new counters.
        it->second->Times = data->Times;
        it->second->Count = data->Count;
        return;
    }
    ById[data->Id] = data;
}

std::shared_ptr<ADData> ADDataStore::Get(int id) {
    const auto it = ById.find(id);
    return it == ById.end() ? nullptr : it->second;
}

int ADDataStore::GetTimes(int id) {
    const auto data = Get(id);
    return data ? data->Times : 0;
}

void ADDataStore::SetTimes(int id, int times) {
    if (const auto data = Get(id)) data->Times = times;
}

int ADDataStore::GetCount(int id) {
    const auto data = Get(id);
    return data ? data->Count : 0;
}

void ADDataStore::SetCount(int id, int count) {
    if (const auto data = Get(id)) data->Count = count;
}

void ADDataStore::FromUserData(const std::shared_ptr<UserADData>& record) {
    if (!record) return;
    Record = record;
    DayStamp = record->DayStamp;
    List.clear();
    // Entries are copied, so later counter changes reach the record only through ToUserData. Of
    // two entries with the same id the last one wins.
    for (const ADData& entry : record->ADDataList) ById[entry.Id] = std::make_shared<ADData>(entry);
    StatCount = record->StatCount;
    StatValue = record->StatValue;
    InterCount = record->InterCount;
    InterRevenue = record->InterRevenue;
}

std::shared_ptr<UserADData> ADDataStore::ToUserData() {
    if (!Record) Record = std::make_shared<UserADData>();
    List.clear();
    for (const auto& [id, data] : ById)
        if (data) List.push_back(data);
    Record->ADDataList.clear();
    for (const auto& data : List) Record->ADDataList.push_back(*data);
    Record->DayStamp = DayStamp;
    Record->StatCount = StatCount;
    Record->StatValue = StatValue;
    Record->InterCount = InterCount;
    Record->InterRevenue = InterRevenue;
    return Record;
}

void ADDataStore::AddInterstitialRevenue(double value) {
    InterCount += 1;
    InterRevenue += value;
    // Revenues of 0.01, 0.02 and 0.04 give one report of 0.07 on the third call, then both totals
    // restart. An unfinished batch is saved with the record.
    if (InterCount >= InterstitialBatch) {
        AppEventsReporter::LogInterstitialPurchase(static_cast<float>(InterRevenue));
        InterCount = 0;
        InterRevenue = 0;
    }
}

void ADDataStore::ReportRewardRevenue(double value) { AppEventsReporter::LogRewardPurchase(static_cast<float>(value)); }

void ADDataStore::Clear() {
    DayStamp = 0;
    List.clear();
    ById.clear();
    Record.reset();
    StatCount = 0;
    StatValue = 0;
    InterCount = 0;
    InterRevenue = 0;
}

}  // namespace seekpix
