#pragma once
// The player's progress and wallet while the game runs: the level counter that chooses the current level,
// the amounts of gold and hints, the cohort label analytics reports, and a few saved flags and counters.
// One state per process (static); main thread only. It is saved through the main data record MainViewData:
// Bind connects the two, and must run before the first UserDataManager::LoadAll, or the record loads and
// saves its own defaults (a level counter of 0, no resources) instead of this state.
//
// After any load the wallet holds Gold and Prompt (at 0 when the saved list lacks them), so that adding to
// them always works. Other modules read the fields directly and change resources only through the main-view
// proxy's resource events.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/userdata/MainViewData.h"
#include "game/mainview/UserResourceType.h"

namespace seekpix {

class MainUserState {
public:
    static inline std::int32_t LevelCounter = 0;
    // Saved and reported as analytics attributes; nothing raises them, so they keep their saved values.
    static inline std::int32_t StatCount1 = 0;
    static inline std::int32_t StatCount2 = 0;
    static inline double RevenueTotal = 0;
    // Kept with the state and never used.
    static inline std::vector<std::int32_t> ReservedList;
    // The record last applied or collected; none until the first load or save.
    static inline std::shared_ptr<MainViewData> Record;
    static inline bool OnceFlag = false;
    // Neither saved nor used.
    static inline std::int32_t ReservedValue = 0;
    // The one-time analytics of the first main-view entry were sent.
    static inline bool FirstReadySent = false;
    static inline std::map<UserResourceType, std::int32_t> Resources;
    static inline std::string Cohort;

    // Connects MainViewData's defaults, collect and apply to this state, and the cohort pick of start-up.
    static void Bind();

    static void InitDefaults();
    static std::shared_ptr<MainViewData> ToData();
    static void RebuildResList();
    static void FromData(const std::shared_ptr<MainViewData>& data);
    static void EnsureCohort();
    // The level milestones of the counter before the increment, then LevelCounter + 1.
    static void OnLevelFinished();

    static std::int32_t GetRes(UserResourceType type);
    static void AddRes(UserResourceType type, std::int32_t amount);
    // Floored at 0.
    static void SubRes(UserResourceType type, std::int32_t amount);
    // Saves the main record now (creating it first when none exists yet).
    static void Save();
    static void SetFirstReadySent() { FirstReadySent = true; }
    static void AddRevenue(double value) { RevenueTotal += value; }

    // --- kept with the state; no module calls these ---------------------------------------------------------
    static std::int32_t GetLevelCounter() { return LevelCounter; }
    static double GetRevenueTotal() { return RevenueTotal; }
    static bool GetOnceFlag() { return OnceFlag; }
    static void SetOnceFlag(bool value) { OnceFlag = value; }
    // Sets the flag when it is still false.
    static void MarkOnce() {
        if (!OnceFlag) OnceFlag = true;
    }
    static const std::string& GetCohort() { return Cohort; }
    static void SetCohort(const std::string& value) { Cohort = value; }
    static std::int32_t GetStatCount1() { return StatCount1; }
    static std::int32_t GetStatCount2() { return StatCount2; }
    static void IncrementStatCount1() { ++StatCount1; }
    static void IncrementStatCount2() { ++StatCount2; }
    static std::int32_t GetReservedValue() { return ReservedValue; }
    static void SetReservedValue(std::int32_t value) { ReservedValue = value; }

    // The state of a fresh process (tests).
    static void RestoreClassDefaults();

private:
    // Gold and Prompt are always in the wallet after a load.
    static void EnsureWalletResources();
};

}  // namespace seekpix
