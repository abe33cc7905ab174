/*
 * Lists the goals that the closing table of the bench report checks, one row for each figure.
 * BenchReport.cpp walks the list in order and looks up the figure and floor names with
 * BenchResults::Find, which matches whole run names. A name therefore has to carry its argument
 * and suffixes, such as "/256" or "/iterations:1/manual_time", or its row reads "missing" and does
 * not hold.
 */
#include "BenchGoal.h"

namespace seekpix::bench {

// Built on the first call and kept until the program ends, so callers may hold the reference.
const std::vector<BenchGoal>& BenchGoals() {
    using K = GoalKind;
    // Fields are filled by position: name, figure, floor, kind, limit, counter, floorCounter. Rows
    // whose floor comes from their own benchmark leave floor and counter as "" to reach
    // "floor_ns". The limit's unit follows the kind: 1.5 is a ratio for RatioAtMost, 50 is
    // milliseconds for TimeAtMost, and CounterZero does not read it.
    static const std::vector<BenchGoal> goals = {
        {"bundle load: open and close every bundle", "BM_OpenAndCloseAllBundles", "BM_ReadAllBundleFiles", K::RatioAtMost, 1.5},
        {"package load: UI Init and every package", "BM_UIInitAndAllPackages", "BM_ReadAllPackageFiles", K::RatioAtMost, 5},
        {"table load: int-heavy table, 10k rows", "LoadLevelTable/LevelConfig", "CopyFloor/LevelConfig", K::RatioAtMost, 10},
        {"table load: text table, 10k rows", "LoadTextTable/LanguageTextConfig", "CopyFloor/LanguageTextConfig", K::RatioAtMost, 10},
        {"CRC: 16 MiB", "Crc32Compute/16777216", "ReadBytesBaseline/16777216", K::RatioAtMost, 4},
        {"CRC: an asset path", "Crc32ComputeAssetPath", "Crc32SliceBy4AssetPath", K::RatioAtMost, 1},
        {"render: renderer test scene", "BM_FrameTestScene", "BM_FrameClearOnly", K::RatioAtMost, 3},
        {"render: main view", "BM_RenderMainView/iterations:1/manual_time", "", K::RatioAtMost, 3, "", "floor_ns"},
        {"render: level HUD with a level", "BM_RenderLevel/iterations:1/manual_time", "", K::RatioAtMost, 3, "", "floor_ns"},
        {"render: finish screen", "BM_RenderFinishScreen/iterations:1/manual_time", "", K::RatioAtMost, 3, "", "floor_ns"},
        {"render: story line", "BM_RenderStoryLine/iterations:1/manual_time", "", K::RatioAtMost, 3, "", "floor_ns"},
        {"frame: whole level frame (update and render)", "BM_WholeLevelFrame/iterations:1/manual_time", "", K::RatioAtMost, 3, "", "floor_ns"},
        {"save: SaveAll, 4 records, all changed", "BM_SaveAllChanged/real_time", "BM_CrashSafeWriteFloor/real_time", K::RatioAtMost, 1.5},
        {"save: SaveAll, nothing changed (files written)", "BM_SaveAllUnchanged/real_time", "", K::CounterZero, 0, "files_written"},
        {"broadcast to 1 listener", "BM_Broadcast/1", "BM_StdFunctionFloor/1", K::RatioAtMost, 2},
        {"timer tick: 1,000 idle timers", "BM_TimerTick", "BM_PlainLoopFloor", K::RatioAtMost, 2},
        {"frame: engine frame, 256 components", "BM_EngineFrame/256", "BM_VirtualCallFloor/256", K::RatioAtMost, 10},
        {"cold start to the first rendered login frame (ms)", "BM_ColdStartToFirstLoginFrame/iterations:10/manual_time", "BM_EmptyEngineStart/iterations:10/manual_time", K::TimeAtMost, 50},
        {"cold start of the binary to its exit after the first rendered frame (ms)", "BM_ColdStartOfTheBinary/iterations:10/manual_time", "BM_EmptyEngineStart/iterations:10/manual_time", K::TimeAtMost, 50},
        {"story video decode rate (times real time)", "BM_StoryVideoDecodeAndConvert/real_time", "", K::CounterAtLeast, 1, "realtime"},
    };
    return goals;
}

}  // namespace seekpix::bench
