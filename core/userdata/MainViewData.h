#pragma once
// The saved main record: the player's progress and wallet. The running values live in the main user state,
// which connects itself through Bind so that this record does not depend on gameplay code; until it does,
// the record saves and loads itself unchanged.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/userdata/UserData.h"
#include "core/userdata/UserResItem.h"

namespace seekpix {

class MainViewData : public UserData<MainViewData> {
public:
    int LevelCounter = 0;
    int StatCount1 = 0;
    int StatCount2 = 0;
    double RevenueTotal = 0.0;
    bool OnceFlag = false;
    bool FirstReadySent = false;
    std::vector<UserResItem> ResList;
    std::string Cohort;

    static constexpr auto JsonFields() {
        using plat::engine::JsonField;
        return std::make_tuple(JsonField("LevelCounter", &MainViewData::LevelCounter),
                               JsonField("StatCount1", &MainViewData::StatCount1),
                               JsonField("StatCount2", &MainViewData::StatCount2),
                               JsonField("RevenueTotal", &MainViewData::RevenueTotal),
                               JsonField("OnceFlag", &MainViewData::OnceFlag),
                               JsonField("FirstReadySent", &MainViewData::FirstReadySent),
                               JsonField("ResList", &MainViewData::ResList), JsonField("Cohort", &MainViewData::Cohort));
    }

    static UserDataInfoAttribute UserDataInfo() { return {.FileName = "MainViewData", .Priority = -1}; }

    // The main user state's operations behind SetDefaults, Collect and Apply.
    struct StateBinding {
        std::function<void()> InitDefaults;
        std::function<std::shared_ptr<MainViewData>()> ToData;
        std::function<void(const std::shared_ptr<MainViewData>&)> FromData;
    };
    static void Bind(StateBinding binding);

    std::string Name() override { return RecordName; }
    void SetDefaults() override;
    void Collect() override;
    void Apply() override;

    static constexpr const char* RecordName = "MainViewData";
};

}  // namespace seekpix
