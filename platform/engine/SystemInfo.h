#pragma once
// Figures of the machine the game runs on, read once from the system: the processor count (online
// processors), the memory in megabytes (physical pages times page size) and the processor frequency in
// megahertz (the highest maximum frequency in /sys cpufreq, else the highest "cpu MHz" of /proc/cpuinfo,
// else 0 when the machine reports none). Tests and backends may replace the figures.
#include <optional>

namespace plat::engine {

struct DeviceFigures {
    int processorCount = 0;
    int systemMemorySize = 0;     // MB
    int processorFrequency = 0;   // MHz
};

class SystemInfo {
public:
    static int processorCount();
    static int systemMemorySize();
    static int processorFrequency();

    static void SetOverride(std::optional<DeviceFigures> figures);
    // The machine's own figures, whatever the override.
    static DeviceFigures ReadMachine();
};

}  // namespace plat::engine
