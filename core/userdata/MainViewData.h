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

    template <class Self, class Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("LevelCounter", self.LevelCounter);
        visit("StatCount1", self.StatCount1);
        visit("StatCount2", self.StatCount2);
        visit("RevenueTotal", self.RevenueTotal);
        visit("OnceFlag", self.OnceFlag);
        visit("FirstReadySent", self.FirstReadySent);
        visit("ResList", self.ResList);
        visit("Cohort", self.Cohort);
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
