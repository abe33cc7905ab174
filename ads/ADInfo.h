#pragma once
// One ad placement as the ad proxy keeps it while the game runs: its table row, its daily count and total,
// and the counter record these are saved through.
#include <memory>

#include "ads/ADData.h"
#include "ads/ADType.h"
#include "config/tables/ADConfig.h"

namespace seekpix {

class ADInfo {
public:
    int Id = 0;
    // Shows left today.
    int Remaining = 0;
    std::shared_ptr<ADConfigData> Config;
    seekpix::ADType ADType = seekpix::ADType::Interstitial;
    // The daily maximum of the row; 0 means no limit.
    int MaxPerDay = 0;
    bool Unlimited = false;
    int WatchedCount = 0;
    std::shared_ptr<ADData> Data;

    // From the row when it is present: id, format, daily maximum, and a counter record with the full day.
    explicit ADInfo(std::shared_ptr<ADConfigData> row);

    // Back to the row's daily maximum, in the store too (nothing for an unlimited placement).
    void ResetRemaining();

    // --- kept with the class; only the constructor and ResetRemaining are called ---------------------------
    void Consume(int n);
    void SetCounts(int remaining, int watched);
    void AddWatched() { WatchedCount += 1; }
    int WatchedToday() const;
};

}  // namespace seekpix
