/*
 * Turns the engine's hardware figures into a level, kept for Level(), and sets the target frame
 * rate.
 */
#include "core/startup/DevicePerformance.h"

#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"

namespace seekpix {

// The weakest figure decides: 8 processors and 8000 MB at 1800 MHz miss HIGH and give MIDDLE.
DeviceLevel DevicePerformance::Rate(int processorCount, int memoryMegabytes, int frequencyMegahertz) {
    if (processorCount >= 8 && memoryMegabytes >= 8000 && frequencyMegahertz >= 2000) return DeviceLevel::HIGH;
    if (processorCount >= 4 && memoryMegabytes >= 3000 && frequencyMegahertz >= 1000) return DeviceLevel::MIDDLE;
    return DeviceLevel::LOW;
}

void DevicePerformance::Detect() {
    using plat::engine::SystemInfo;
    level_ = Rate(SystemInfo::processorCount(), SystemInfo::systemMemorySize(), SystemInfo::processorFrequency());
    plat::engine::Application::SetTargetFrameRate(TargetFrameRate);
}

}  // namespace seekpix
