#pragma once
// The saved record of the ad counters: the day they count for and one entry per placement, with the
// revenue batch of interstitials. The running copy is ADDataStore, which this record is collected from and
// applied to.
#include <cstdint>
#include <string>
#include <vector>

#include "ads/ADData.h"
#include "core/userdata/UserData.h"

namespace seekpix {

class UserADData : public UserData<UserADData> {
public:
    // When the current counting day began, in TimerUtil::NowSeconds; 0 until first set.
    std::int64_t DayStamp = 0;
    std::vector<ADData> ADDataList;
    int StatCount = 0;
    double StatValue = 0;
    int InterCount = 0;
    double InterRevenue = 0;

    static constexpr auto JsonFields() {
        using plat::engine::JsonField;
        return std::make_tuple(JsonField("DayStamp", &UserADData::DayStamp),
                               JsonField("ADDataList", &UserADData::ADDataList),
                               JsonField("StatCount", &UserADData::StatCount),
                               JsonField("StatValue", &UserADData::StatValue),
                               JsonField("InterCount", &UserADData::InterCount),
                               JsonField("InterRevenue", &UserADData::InterRevenue));
    }

    static UserDataInfoAttribute UserDataInfo() { return {.FileName = "UserADData", .Priority = 0}; }

    std::string Name() override { return RecordName; }
    void SetDefaults() override {}
    void Collect() override;
    void Apply() override;

    static constexpr const char* RecordName = "UserADData";
};

}  // namespace seekpix
