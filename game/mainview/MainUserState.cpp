/*
 * Keeps the wallet, level counter and cohort in static fields and copies them to and from the
 * saved record through the functions that Bind hands over. ToData writes the fields into Record,
 * and FromData reads them back and then makes sure of the two wallet entries. Amounts change only
 * for types already present in Resources, so a load or InitDefaults has to come before rewards are
 * added.
 */
#include "game/mainview/MainUserState.h"

#include <algorithm>
#include <limits>

#include "ads/analytics/AnalyticsReporter.h"
#include "ads/analytics/AppEventsReporter.h"
#include "core/userdata/UserDataManager.h"
#include "ui/helpers/AppConstants.h"

namespace seekpix {
namespace {

// Amounts add in a wider type and stay inside what a saved amount can hold, so no sum can wrap.
std::int32_t Clamped(std::int64_t value) {
    // Example: 2147483640 + 10 gives 2147483650 in 64 bits and is stored as 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void MainUserState::Bind() {
    MainViewData::Bind({.InitDefaults = &MainUserState::InitDefaults,
                        .ToData = &MainUserState::ToData,
                        .FromData = &MainUserState::FromData});
    AppConstants::EnsureCohortHandler = &MainUserState::EnsureCohort;
}

// Sets these three fields and leaves the flags and counters as they are. The level counter starts
// at 1, not at the 0 of the field's declaration.
void MainUserState::InitDefaults() {
    Cohort = AppConstants::PickCohort();
    LevelCounter = 1;
    Resources = {{UserResourceType::Gold, 0}, {UserResourceType::Prompt, 1}};
}

std::shared_ptr<MainViewData> MainUserState::ToData() {
    // One record is reused between saves, so a pointer returned earlier sees the values of later
    // calls.
    if (!Record) Record = std::make_shared<MainViewData>();
    Record->LevelCounter = LevelCounter;
    Record->StatCount1 = StatCount1;
    Record->StatCount2 = StatCount2;
    Record->RevenueTotal = RevenueTotal;
    Record->OnceFlag = OnceFlag;
    Record->FirstReadySent = FirstReadySent;
    // An empty label must not wipe the one already in the record.
    if (!Cohort.empty()) Record->Cohort = Cohort;
    RebuildResList();
    return Record;
}

void MainUserState::RebuildResList() {
    if (!Record) return;
    std::vector<UserResItem> list;
    for (const auto& [type, amount] : Resources)
        if (type != UserResourceType::None) list.push_back(UserResItem{static_cast<int>(type), amount});
    Record->ResList = std::move(list);
}

void MainUserState::FromData(const std::shared_ptr<MainViewData>& data) {
    if (!data) return;
    Record = data;
    LevelCounter = data->LevelCounter;
    StatCount1 = data->StatCount1;
    StatCount2 = data->StatCount2;
    RevenueTotal = data->RevenueTotal;
    FirstReadySent = data->FirstReadySent;
    OnceFlag = data->OnceFlag;
    if (!data->Cohort.empty()) Cohort = data->Cohort;
    // An empty list leaves the present amounts alone. A filled one replaces them all, so no type
    // missing from it survives; if an id occurs twice, as 50 and then 70, the later 70 stays.
    if (!data->ResList.empty()) {
        Resources.clear();
        for (const auto& item : data->ResList) Resources[static_cast<UserResourceType>(item.ResID)] = item.ResNum;
    }
    EnsureWalletResources();
}

void MainUserState::EnsureWalletResources() {
    // A saved list without them (an empty one, or one from an older version) would otherwise leave gold and
    // hints that no reward can ever raise.
    Resources.try_emplace(UserResourceType::Gold, 0);
    // try_emplace leaves an existing amount untouched: 250 gold stays 250, while a missing Prompt
    // starts at 0.
    Resources.try_emplace(UserResourceType::Prompt, 0);
}

void MainUserState::EnsureCohort() {
    if (Cohort.empty()) Cohort = AppConstants::PickCohort();
}

void MainUserState::OnLevelFinished() {
    // Tested before the increment: from a counter of 1, the first finish reports nothing and the
    // second one, at 2, reports level two.
    if (LevelCounter == 2) {
        AppEventsReporter::LogLevelTwo();
        AnalyticsReporter::LogEvent(AnalyticsReporter::TutorialComplete);
    }
    if (LevelCounter == 10) {
        AppEventsReporter::LogLevelTen();
        AnalyticsReporter::LogEvent(AnalyticsReporter::LevelUp);
    }
    LevelCounter += 1;
}

std::int32_t MainUserState::GetRes(UserResourceType type) {
    // find keeps a mere read from adding an entry, which the next save would write out.
    const auto it = Resources.find(type);
    return it == Resources.end() ? 0 : it->second;
}

void MainUserState::AddRes(UserResourceType type, std::int32_t amount) {
    if (type == UserResourceType::None) return;
    const auto it = Resources.find(type);
    if (it != Resources.end()) it->second = Clamped(std::int64_t{it->second} + amount);
}

void MainUserState::SubRes(UserResourceType type, std::int32_t amount) {
    const auto it = Resources.find(type);
    if (it == Resources.end()) return;
    // Example: 30 - 50 gives -20, which is stored as 0.
    it->second = std::max<std::int32_t>(0, Clamped(std::int64_t{it->second} - amount));
}

void MainUserState::Save() {
    // Collecting creates the record when none exists yet (a first start whose main file was missing).
    if (IUserData* record = UserDataManager::Instance().Get(MainViewData::RecordName)) {
        record->Save();
        return;
    }
    MainViewData handler;
    handler.Save();
}

// Leaves the wallet without entries, so AddRes has no effect until InitDefaults or FromData fills
// it. What Bind connected stays connected.
void MainUserState::RestoreClassDefaults() {
    LevelCounter = 0;
    StatCount1 = 0;
    StatCount2 = 0;
    RevenueTotal = 0;
    ReservedList.clear();
    Record.reset();
    OnceFlag = false;
    ReservedValue = 0;
    FirstReadySent = false;
    Resources.clear();
    Cohort.clear();
}

}  // namespace seekpix
