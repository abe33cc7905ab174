/*
 * Checks two process-wide services without the engine fixture: the virtual clock, and delivery of
 * log messages to listeners. Each test puts back what it changed, since the clock mode and the
 * listeners would otherwise carry over into later tests.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

using namespace plat::engine;

TEST(VirtualClock, MovesOnlyWhenAdvanced) {
    const auto start = Time::WallClock::time_point{} + std::chrono::hours(24 * 365 * 50);
    Time::UseVirtualClock(start, 3600);
    EXPECT_EQ(Time::UtcNow(), start);
    EXPECT_EQ(Time::realtimeSinceStartup(), 0.0);
    Time::AdvanceVirtual(1.5);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 1.5);
    // Wall time and time since startup move together, so 1.5 s shows in both.
    EXPECT_EQ(Time::UtcNow() - start, std::chrono::milliseconds(1500));
    EXPECT_EQ(Time::LocalUtcOffsetSeconds(), 3600);
    Time::UseRealClock();
}

TEST(EngineLog, DeliversEveryMessageFromEveryThread) {
    // Atomic because the listener can run on the threads that log, several at a time.
    std::atomic<int> received{0};
    const int token = Debug::AddLogMessageReceivedThreaded(
        [&](const std::string&, const std::string&, LogType type) {
            if (type == LogType::Warning) ++received;
        });
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) Debug::LogWarning("w");
        });
    for (auto& thread : threads) thread.join();
    Debug::RemoveLogMessageReceivedThreaded(token);
    // Logged after the listener is gone. Were it still delivered, the count would be 801 and not 8
    // x 100 = 800.
    Debug::LogWarning("after removal");
    EXPECT_EQ(received.load(), 800);
}

TEST(EngineLog, GuardReportsEscapingExceptionsAsException) {
    std::string seen;
    const int token = Debug::AddLogMessageReceivedThreaded(
        [&](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Exception) seen = message;
        });
    // The guard swallows the exception, so the test carries on past this line and finds its text
    // in the log.
    GuardCallback([] { throw std::runtime_error("boom"); });
    Debug::RemoveLogMessageReceivedThreaded(token);
    EXPECT_NE(seen.find("boom"), std::string::npos);
}
