// The analytics stand-ins' records: one JSON object per line under the data folder, private, written when
// the app pauses or quits, bounded by one rollover; collection and the crash reporter of the analytics
// service; the attribution service without its key.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "ServicesFixture.h"
#include "platform/engine/Debug.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/analytics/JsonLinesSink.h"

namespace servicestest {
namespace {

using namespace plat::services;

TEST_F(ServicesTest, RecordsReachTheirPrivateFileWhenTheAppPausesOrQuits) {
    // The key has to be in place before Initialize, since without one the service stays
    // uninitialised and records nothing.
    Write(content / ServiceSettings::FileName, R"({"attribution": {"devKey": "k"}})");
    auto& attribution = AttributionService::Instance();
    attribution.Initialize();
    attribution.SendEvent("login", {{"level", 3}, {"cohort", "A"}});
    const fs::path file = data / "analytics" / "attribution.jsonl";
    EXPECT_FALSE(fs::exists(file)) << "held until the app pauses";
    plat::engine::Engine::SetPaused(true);
    ASSERT_TRUE(fs::exists(file));
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "login");
    EXPECT_EQ(lines[0]["kind"], "event");
    // The members come back in the order they were sent. Both the writer and the ordered reader
    // must keep it: a plain nlohmann::json sorts by key and would put cohort before level.
    EXPECT_EQ(lines[0]["params"].dump(), R"({"level":3,"cohort":"A"})");
    EXPECT_EQ(lines[0]["time"].get<std::string>().size(), 24u);
    struct stat info{};
    ::stat(file.c_str(), &info);
    // The mask drops the file type bits that st_mode also carries, leaving the permissions alone:
    // the owner may read and write, nobody else may do anything.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ::stat(file.parent_path().c_str(), &info);
    // The folder also has the execute bit, which its owner needs to open files inside it.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Resumed first, so that the next record is held again and it is the shutdown that writes it.
    plat::engine::Engine::SetPaused(false);
    attribution.SendEvent("game_init", nullptr);
    plat::engine::Engine::Shutdown();
    // Two lines, not one: the later write appends to the file and keeps the login record.
    EXPECT_EQ(Lines(file).size(), 2u) << "quitting writes what is held";
}

TEST_F(ServicesTest, AFileThatWouldPassItsLimitRollsOverOnce) {
    JsonLinesSink sink("bounded.jsonl", 400);
    const fs::path file = data / "analytics" / "bounded.jsonl";
    for (int i = 0; i < 12; ++i) {
        // The padding alone comes to 12 x 40 = 480 characters, more than the limit of 400, so the
        // file has to roll over at least once.
        sink.Write("event", "e" + std::to_string(i), {{"padding", std::string(40, 'x')}});
        // Flushing after each record puts every one of them through the size check on its own, not
        // as one large batch.
        sink.Flush();
    }
    EXPECT_LE(fs::file_size(file), 400u);
    // file_size throws when the file is missing, so this line also proves that a rollover took
    // place.
    EXPECT_LE(fs::file_size(file.string() + ".1"), 400u);
    EXPECT_FALSE(fs::exists(file.string() + ".2"));
    const auto newest = Lines(file);
    EXPECT_EQ(newest.back()["name"], "e11");
    // Counts the records given to the sink, whatever the rollover has done with their lines since.
    EXPECT_EQ(sink.Count(), 12u);
}

TEST_F(ServicesTest, AnalyticsCollectsOnlyOnceSwitchedOnAndReportsUncaughtExceptionsAsFatal) {
    auto& analytics = AnalyticsService::Instance();
    // A value that stands for no answer yet, so an answer given inside the call would show.
    int status = -1;
    analytics.CheckAndFixDependencies([&](int s) { status = s; });
    EXPECT_EQ(status, -1) << "the check answers later";
    backend->StepFrame();
    EXPECT_EQ(status, AnalyticsService::DependencyAvailable);

    analytics.LogEvent("dropped");
    analytics.SetCollectionEnabled(true);
    analytics.SetReportUncaughtExceptionsAsFatal(true);
    // The keys are out of alphabetical order on purpose, so a writer that sorts them is caught.
    analytics.LogEvent("kept", {{"b", "2"}, {"a", "1"}});
    plat::engine::Debug::LogException(std::string_view("boom"));
    plat::engine::Debug::LogError("an error is no crash");
    analytics.Sink().Flush();
    const auto lines = Lines(data / "analytics" / "analytics.jsonl");
    // Of the four calls two leave a record: the first event came before collection was on, and a
    // logged error does not count as a crash.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["params"].dump(), R"({"b":"2","a":"1"})");
    EXPECT_EQ(lines[1]["kind"], "crash");
    EXPECT_EQ(lines[1]["params"]["message"], "boom");
    EXPECT_TRUE(lines[1]["params"]["fatal"]);
}

TEST_F(ServicesTest, WithoutAKeyTheAttributionServiceRecordsNothingAndAppEventsInitialiseLater) {
    AttributionService::Instance().Initialize();
    EXPECT_FALSE(AttributionService::Instance().IsInitialized());
    AttributionService::Instance().SendEvent("login", nullptr);
    EXPECT_EQ(AttributionService::Instance().Sink().Count(), 0u);

    auto& appEvents = AppEventsService::Instance();
    bool answered = false;
    appEvents.Initialize([&] { answered = true; });
    EXPECT_FALSE(answered);
    backend->StepFrame();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(appEvents.IsInitialized());
    // Written before the reset, so the new instance finds the injected failure when it
    // initialises.
    Write(data / ServiceSettings::FileName, R"({"appEvents": {"failInit": true}})");
    AppEventsService::Reset();
    AppEventsService::Instance().Initialize([] {});
    backend->StepFrame();
    // The frame that would have finished the start has run, and the service still counts as not
    // initialised.
    EXPECT_FALSE(AppEventsService::Instance().IsInitialized());
}

}  // namespace
}  // namespace servicestest
