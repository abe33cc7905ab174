/*
 * Builds a placement's running state from its table row and works out its daily numbers. Only
 * ResetRemaining writes to ADDataStore, by id; the other methods change this object and, in
 * SetCounts, its own record.
 */
#include "ads/ADInfo.h"

#include <algorithm>

#include "ads/ADDataStore.h"

namespace seekpix {

ADInfo::ADInfo(std::shared_ptr<ADConfigData> row) : Config(std::move(row)) {
    // Without a row the defaults stay: id 0, not unlimited, and no counter record, which is why
    // SetCounts checks Data.
    if (!Config) return;
    Id = Config->Id;
    ADType = static_cast<seekpix::ADType>(static_cast<int>(Config->ADType));
    MaxPerDay = Config->MaxPerDay;
    Remaining = MaxPerDay;
    Unlimited = MaxPerDay == 0;
    Data = std::make_shared<ADData>(ADData{Id, Remaining, WatchedCount});
}

void ADInfo::ResetRemaining() {
    if (Unlimited) return;
    Remaining = Config ? static_cast<int>(Config->MaxPerDay) : MaxPerDay;
    ADDataStore::SetTimes(Id, Remaining);
}

void ADInfo::Consume(int n) {
    if (!Unlimited) Remaining = std::max(0, Remaining - n);
}

void ADInfo::SetCounts(int remaining, int watched) {
    Remaining = remaining;
    WatchedCount = watched;
    if (Data) {
        Data->Times = remaining;
        Data->Count = watched;
    }
}

int ADInfo::WatchedToday() const {
    if (Unlimited) return WatchedCount;
    const int today = MaxPerDay - Remaining;
    // With a maximum of 5 and 3 left the result is 2. A count left over from a larger maximum, say
    // 7 left of 5, would give -2 and is answered with 0.
    return today < 0 || today > MaxPerDay ? 0 : today;
}

}  // namespace seekpix
