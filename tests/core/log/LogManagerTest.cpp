/*
 * Follows messages from the engine's Debug calls through the log manager's queue into the current
 * log file. Init hooks up the log and opens a file, messages then wait in the queue until Flush
 * writes them, and Shutdown ends the logging. The manager is static state shared by all the tests,
 * so the fixture starts and stops it around each one. A virtual clock fixes the timestamps, and
 * listeners on Debug show what reached the engine log as opposed to the file.
 */
#include "core/log/LogManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "core/log/LogTestDirectory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace seekpix {
namespace {

using testing::LogTestDirectory;
using testing::ReadAll;
namespace fs = std::filesystem;
using plat::engine::Debug;

// A line feed at the very end does not produce an extra empty entry, so the size equals the number
// of lines written.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LogManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is set before Init because opening a new log file already uses the time for
        // its name and header.
        plat::engine::Time::UseVirtualClock(std::chrono::sys_days{std::chrono::year{2024} / 3 / 5}, 0);
        LogManager::Init(dir.PathFormat());
        // A fatal failure in SetUp skips the test body, which matters because Writer() is null
        // when Init has failed.
        ASSERT_TRUE(LogManager::IsReady());
    }
    void TearDown() override {
        LogManager::Shutdown();
        plat::engine::Time::UseRealClock();
    }
    // The current file's lines after its byte-order mark and header.
    std::vector<std::string> WrittenLines() const {
        // This reads the file on disk, so queued messages are missing until a flush. After a
        // rotation it shows the new file alone.
        auto lines = Lines(ReadAll(LogManager::Writer()->CurrentPath()));
        lines.erase(lines.begin());
        return lines;
    }
    // TearDown shuts the log down before this member is destroyed, so the folder is still there
    // while the manager uses it.
    LogTestDirectory dir;
};

TEST_F(LogManagerTest, MessagesWaitForTheFlushAndKeepTheirOrder) {
    Debug::Log("first");
    plat::engine::Time::AdvanceVirtual(1.5);
    Debug::LogWarning("second");
    Debug::Write(plat::engine::LogType::Exception, "third", "at Frame()");
    EXPECT_TRUE(WrittenLines().empty());
    EXPECT_EQ(LogManager::QueuedCount(), 3u);
    LogManager::Flush();
    // Each line carries the time at which it was logged, not the time of the flush: "first" keeps
    // second 0 although the clock stood at 1.5 when it was written.
    EXPECT_EQ(WrittenLines(), (std::vector<std::string>{
                                  "2024-03-05 00:00:00.000 [Log] first",  // no stack part for plain messages
                                  "2024-03-05 00:00:01.500 [Warning] second | stack: ",
                                  "2024-03-05 00:00:01.500 [Exception] third | stack: at Frame()",
                              }));
    EXPECT_EQ(LogManager::QueuedCount(), 0u);
}

TEST_F(LogManagerTest, ReportSwitchOffWritesNothingAnywhere) {
    // The listener hears what reaches the engine log, so a count of zero shows that the switch
    // stops a message there too and not just before the file. The counter is atomic because this
    // kind of callback can run on the thread that logs.
    std::atomic<int> heard{0};
    const int token = Debug::AddLogMessageReceivedThreaded(
        [&](const std::string&, const std::string&, plat::engine::LogType) { ++heard; });
    LogManager::LogError("bad path", false);
    LogManager::LogWarning("bad path", false);
    LogManager::Log("bad path", false);
    LogManager::Flush();
    EXPECT_EQ(heard.load(), 0);
    EXPECT_TRUE(WrittenLines().empty());
    // The third argument is added to the message in parentheses, as the expected line shows.
    LogManager::LogError("bad bundle", true, "ResourceManager");
    LogManager::Flush();
    // The callback refers to a local variable, so it has to be removed before the test returns.
    Debug::RemoveLogMessageReceivedThreaded(token);
    EXPECT_EQ(heard.load(), 1);
    EXPECT_EQ(WrittenLines(),
              (std::vector<std::string>{"2024-03-05 00:00:00.000 [Error] bad bundle (ResourceManager) | stack: "}));
}

TEST_F(LogManagerTest, CompanionCallsPassOnWhatTheirSwitchAndKindSay) {
    using plat::engine::LogType;
    std::vector<std::pair<std::string, LogType>> heard;
    const int token = Debug::AddLogMessageReceivedThreaded(
        [&](const std::string& message, const std::string&, LogType type) { heard.emplace_back(message, type); });
    struct Case {
        std::function<void()> call;
        std::vector<std::pair<std::string, LogType>> expected;
    };
    // An explicit kind wins over the one in the method's name: LogWarning with Error is heard as
    // Error. With the switch off nothing is heard, and without a switch the message goes through.
    const Case cases[] = {
        {[] { LogManager::Log(LogType::Assert, "kind", false); }, {}},
        {[] { LogManager::Log(LogType::Assert, "kind", true, "Pool"); }, {{"kind (Pool)", LogType::Assert}}},
        {[] { LogManager::LogWarning(LogType::Error, "warned", false); }, {}},
        {[] { LogManager::LogWarning(LogType::Error, "warned", true); }, {{"warned", LogType::Error}}},
        {[] { LogManager::Log("always"); }, {{"always", LogType::Log}}},
        {[] { LogManager::LogWarning("always"); }, {{"always", LogType::Warning}}},
    };
    for (const Case& c : cases) {
        // One listener serves all the cases, so what it collected is emptied before each call.
        heard.clear();
        c.call();
        EXPECT_EQ(heard, c.expected);
    }
    Debug::RemoveLogMessageReceivedThreaded(token);
}

TEST_F(LogManagerTest, DirectWriteGoesStraightToTheFileAheadOfTheQueue) {
    Debug::Log("queued");
    plat::engine::Time::AdvanceVirtual(2.25);
    LogManager::WriteToFile("direct");
    // The direct line is in the file while "queued" still waits, so the order in the file can
    // differ from the order of the calls. It has a timestamp but no kind in brackets.
    EXPECT_EQ(WrittenLines(), (std::vector<std::string>{"2024-03-05 00:00:02.250 direct"}));
    LogManager::Flush();
    EXPECT_EQ(WrittenLines().size(), 2u);
    LogManager::Shutdown();
    EXPECT_NO_THROW(LogManager::WriteToFile("log is off"));
    // The log is started again so that TearDown shuts down a running one, as it does after the
    // other tests.
    LogManager::Init(dir.PathFormat());
}

TEST_F(LogManagerTest, ManyThreadsLoggingDuringFlushesLoseAndDoubleNothing) {
    constexpr int kThreads = 4;
    // The 8000 short lines of about 38 bytes come to roughly 300 KB, well below the 1 MiB at which
    // files switch. A much larger count could spread them over several files, and WrittenLines
    // would then miss some.
    constexpr int kPerThread = 2000;
    std::atomic<bool> done{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kPerThread; ++i) Debug::Log("t" + std::to_string(t) + " " + std::to_string(i));
        });
    }
    // This thread empties the queue while the others are still filling it, which is the overlap
    // under test.
    std::thread flusher([&] {
        while (!done) LogManager::Flush();
    });
    // The order matters: the writers finish first, then the flusher is told to stop and joined,
    // and the last Flush picks up whatever arrived after its final pass.
    for (auto& thread : threads) thread.join();
    done = true;
    flusher.join();
    LogManager::Flush();

    std::map<int, int> nextOf;
    int total = 0;
    for (const std::string& line : WrittenLines()) {
        // For a line ending in "[Log] t2 17" the body is "t2 17". Parsing from its second
        // character stops at the space and gives thread 2, and the text after the space gives
        // index 17.
        const auto body = line.substr(line.find("] ") + 2);
        const int thread = std::stoi(body.substr(1));
        const int index = std::stoi(body.substr(body.find(' ') + 1));
        // A missing map entry starts at 0, so each thread must show 0, 1, 2 and so on. A gap means
        // a lost line and a repeat a doubled one, while the interleaving between threads is left
        // open.
        EXPECT_EQ(index, nextOf[thread]) << "thread " << thread << " out of order, lost or doubled";
        nextOf[thread] = index + 1;
        ++total;
    }
    EXPECT_EQ(total, kThreads * kPerThread);
}

TEST_F(LogManagerTest, FailedAppendKeepsTheLineAndStopsUntilTheNextStep) {
    const std::string path = LogManager::Writer()->CurrentPath();
    const std::string header = ReadAll(path);
    Debug::Log("kept 1");
    Debug::Log("kept 2");
    // A directory in place of the file makes each append fail, whatever rights the test runs with.
    fs::remove(path);
    fs::create_directory(path);
    LogManager::Flush();  // fails on the first line; reports once
    LogManager::Flush();  // fails again; no second report
    EXPECT_EQ(LogManager::QueuedCount(), 3u);  // both lines, then the one failure report
    // This message queues up behind the failure report, which fixes its place as the last line
    // below.
    Debug::Log("after");
    fs::remove(path);
    LogManager::Flush();
    // The file deleted from outside comes back as every log file starts: the byte-order mark and the header.
    const std::string text = ReadAll(path);
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF" + std::string(LogFileWriter::HeaderPrefix))) << text;
    EXPECT_TRUE(header.starts_with("\xEF\xBB\xBF" + std::string(LogFileWriter::HeaderPrefix))) << header;
    const auto lines = Lines(text);
    // The five lines are the header, the two kept messages, the single report and "after". A line
    // lost or written twice by the failed flushes would change the count.
    ASSERT_EQ(lines.size(), 5u) << text;
    EXPECT_NE(lines[1].find("] kept 1"), std::string::npos);
    EXPECT_NE(lines[2].find("] kept 2"), std::string::npos);
    EXPECT_NE(lines[3].find("[Log] cannot open " + path), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find("] after"), std::string::npos);
}

TEST_F(LogManagerTest, QueueIsBoundedAndCountsWhatItDropped) {
    // The messages are identical, so the test fixes how many are dropped but not which ones.
    for (std::size_t i = 0; i < LogManager::MaxQueuedItems + 5; ++i) Debug::Log("m");
    EXPECT_EQ(LogManager::QueuedCount(), LogManager::MaxQueuedItems);
    LogManager::Flush();
    const auto lines = WrittenLines();
    // The extra line is the warning about the five dropped messages, which the flush writes after
    // the queued ones.
    ASSERT_EQ(lines.size(), LogManager::MaxQueuedItems + 1);
    EXPECT_NE(lines.back().find("[Warning] 5 log messages were dropped"), std::string::npos) << lines.back();
}

TEST_F(LogManagerTest, LogRotatesWhileMessagesArrive) {
    const std::string first = LogManager::Writer()->CurrentPath();
    // Sixteen messages of 64 KiB make up 1 MiB, so with header and timestamps the loop below ends
    // after its sixteenth turn.
    const std::string big(64 * 1024, 'z');
    while (fs::file_size(first) < static_cast<std::uintmax_t>(LogFileWriter::MaxFileSize)) {
        Debug::Log(big);
        LogManager::Flush();
    }
    // Flushing alone does not switch files: the full file stays current until another message
    // arrives.
    EXPECT_EQ(LogManager::Writer()->CurrentPath(), first);
    EXPECT_GE(fs::file_size(first), static_cast<std::uintmax_t>(LogFileWriter::MaxFileSize));
    Debug::Log("next");  // the size check after this message switches files
    EXPECT_NE(LogManager::Writer()->CurrentPath(), first);
    LogManager::Flush();
    // "next" was still queued when the files were switched, so the flush puts it into the new one.
    EXPECT_EQ(WrittenLines().size(), 1u);
}

// This stands outside the fixture because the fixture's SetUp demands that Init succeeds.
TEST(LogManagerStartTest, UnwritableFolderTurnsFileLoggingOff) {
    LogTestDirectory dir;
    dir.WriteFile("blocker", 1);
    LogManager::Init((dir.Logs() / "blocker").string() + "/Logs/{0}.log");
    EXPECT_FALSE(LogManager::IsReady());
    EXPECT_EQ(LogManager::Writer(), nullptr);
    Debug::Log("goes nowhere");
    // With file logging off, messages are not queued, so nothing piles up that no flush could
    // write.
    EXPECT_EQ(LogManager::QueuedCount(), 0u);
    EXPECT_NO_THROW(LogManager::Flush());
    LogManager::Shutdown();
}

}  // namespace
}  // namespace seekpix
