/*
 * Checks how a device is rated from its processor count, memory and clock frequency, and how
 * reachability is turned into a yes or no. Overrides replace the figures of the real machine. They
 * are process-wide, so each test that sets one removes it at the end.
 */
#include <gtest/gtest.h>

#include "core/startup/DevicePerformance.h"
#include "core/startup/NetworkHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"

using namespace seekpix;
using plat::engine::NetworkReachability;

namespace {

TEST(DeviceTest, RatingTakesEachThresholdInTurn) {
    struct Case {
        int processors, memory, frequency;
        DeviceLevel expected;
    };
    // The limits are inclusive and all three figures must meet them: 8, 8000 and 2000 for HIGH, 4,
    // 3000 and 1000 for MIDDLE. One figure a single unit short costs the level, and a surplus
    // elsewhere does not make up for it, as the row with 3 processors and 64000 memory shows.
    const Case cases[] = {
        {8, 8000, 2000, DeviceLevel::HIGH},   {16, 32000, 4000, DeviceLevel::HIGH},
        {8, 7999, 2000, DeviceLevel::MIDDLE}, {8, 8000, 1999, DeviceLevel::MIDDLE},
        {7, 8000, 2000, DeviceLevel::MIDDLE}, {4, 3000, 1000, DeviceLevel::MIDDLE},
        {4, 2999, 1000, DeviceLevel::LOW},    {4, 3000, 999, DeviceLevel::LOW},
        {3, 64000, 5000, DeviceLevel::LOW},   {0, 0, 0, DeviceLevel::LOW},  // a machine that reports nothing
    };
    for (const auto& c : cases) {
        // The trace names the row's figures when a check in the loop fails.
        SCOPED_TRACE(::testing::Message() << c.processors << " " << c.memory << " " << c.frequency);
        EXPECT_EQ(DevicePerformance::Rate(c.processors, c.memory, c.frequency), c.expected);
    }
}

TEST(DeviceTest, DetectRatesTheReportedFiguresAndFixesTheFrameRate) {
    plat::engine::SystemInfo::SetOverride(plat::engine::DeviceFigures{8, 16000, 3000});
    // Starting from -1 shows that the 60 found below was set by Detect.
    plat::engine::Application::SetTargetFrameRate(-1);
    DevicePerformance::Instance().Detect();
    EXPECT_EQ(DevicePerformance::Instance().Level(), DeviceLevel::HIGH);
    EXPECT_EQ(plat::engine::Application::targetFrameRate(), 60);
    plat::engine::SystemInfo::SetOverride(plat::engine::DeviceFigures{2, 16000, 3000});
    // Detection can be repeated: the shared instance takes the new figures, and 2 processors are
    // enough to bring the rating down to LOW.
    DevicePerformance::Instance().Detect();
    EXPECT_EQ(DevicePerformance::Instance().Level(), DeviceLevel::LOW);
    // An empty override brings back the machine's own figures for later tests.
    plat::engine::SystemInfo::SetOverride(std::nullopt);
    plat::engine::Application::SetTargetFrameRate(-1);
}

TEST(DeviceTest, TheNetworkIsUnreachableOnlyWhenTheDeviceReportsNone) {
    // The three rows show that a mobile data connection counts as reachable just as a local
    // network does.
    const std::pair<NetworkReachability, bool> cases[] = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (const auto& [reachability, expected] : cases) {
        plat::engine::Application::SetInternetReachabilityOverride(reachability);
        EXPECT_EQ(NetworkHelper::IsNetworkReachable(), expected);
    }
    plat::engine::Application::SetInternetReachabilityOverride(std::nullopt);
}

}  // namespace
