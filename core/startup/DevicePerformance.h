#pragma once
// Rates the device from the processor count, the memory and the processor frequency the engine reports,
// and fixes the frame rate at 60. The rating starts LOW until Detect runs.
#include "core/singleton/Singleton.h"
#include "core/startup/DeviceLevel.h"

namespace seekpix {

class DevicePerformance : public Singleton<DevicePerformance> {
public:
    static constexpr int TargetFrameRate = 60;

    // The rating of these figures (memory in megabytes, frequency in megahertz): HIGH from 8 processors,
    // 8000 MB and 2000 MHz; MIDDLE from 4, 3000 and 1000; LOW otherwise.
    static DeviceLevel Rate(int processorCount, int memoryMegabytes, int frequencyMegahertz);

    void Detect();
    DeviceLevel Level() const { return level_; }

private:
    friend class Singleton<DevicePerformance>;
    DevicePerformance() = default;

    DeviceLevel level_ = DeviceLevel::LOW;
};

}  // namespace seekpix
