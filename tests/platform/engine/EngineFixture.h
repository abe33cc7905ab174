/*
 * Gives each test a freshly reset engine and lets it step time by hand. Frame moves the virtual
 * clock and then runs the engine for the same number of seconds, so clock and game time agree.
 * Messages logged in between are collected in log, where tests count them by type.
 */
#pragma once
// A clean engine for each test: no objects, no scenes, a virtual clock, and the log captured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/TestRandom.h"

namespace enginetest {

struct LoggedMessage {
    std::string message;
    plat::engine::LogType type;
};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::engine::Engine::Reset();
        testsupport::SeedTestRandom();
        // A fixed start, 20000 days after the clock's epoch, makes times repeatable from run to
        // run.
        plat::engine::Time::UseVirtualClock(plat::engine::Time::WallClock::time_point{} + std::chrono::hours(24 * 20000));
        token_ = plat::engine::Debug::AddLogMessageReceivedThreaded(
            [this](const std::string& m, const std::string&, plat::engine::LogType t) { log.push_back({m, t}); });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it goes first; messages from the reset
        // below are not recorded.
        plat::engine::Debug::RemoveLogMessageReceivedThreaded(token_);
        plat::engine::Engine::Reset();
        plat::engine::Time::UseRealClock();
    }

    // One frame of 1/60 s, the virtual clock moving with it.
    void Frame(double seconds = 1.0 / 60) {
        plat::engine::Time::AdvanceVirtual(seconds);
        plat::engine::Engine::RunFrame(seconds);
    }
    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) Frame(seconds);
    }
    int Count(plat::engine::LogType type) const {
        int n = 0;
        for (const auto& m : log) n += m.type == type;
        return n;
    }

    std::vector<LoggedMessage> log;

private:
    int token_ = 0;
};

}  // namespace enginetest
