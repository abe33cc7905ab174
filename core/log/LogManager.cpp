/*
 * Carries engine log messages from the threads that log them to a file written on the main thread.
 * OnLogMessage stamps and queues a message, then lets the writer rotate if needed; Flush takes the
 * whole queue and appends it line by line. Both share one LogState, whose queueMutex guards the
 * queue, the drop count and changes of the writer. Init must succeed before anything is captured,
 * and Shutdown returns to the state in which Init can run again.
 */
#include "core/log/LogManager.h"

#include <fmt/format.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <utility>

#include "platform/engine/Debug.h"

namespace seekpix {
namespace {

struct LogState {
    // None lies below every level LevelOf returns, so with this value nothing is filtered out.
    DebugLevel minimumLevel = DebugLevel::None;
    std::shared_ptr<LogFileWriter> writer;  // changed on the main thread under queueMutex
    std::mutex queueMutex;
    std::deque<DebugItem> queue;
    std::size_t droppedCount = 0;  // guarded by queueMutex
    std::atomic<bool> isReady{false};
    // 0 means that no hook is installed.
    std::atomic<int> hookToken{0};
    std::string lineBuilder;     // main thread only
    bool reportedFailure = false;  // an append failure was reported and no append has succeeded since
};

LogState& State() {
    static LogState* const state = new LogState();  // outlives any thread still logging at exit
    return *state;
}

void BuildLine(std::string& line, const DebugItem& item) {
    line.clear();
    line += LocalClock::Format(item.time, LogManager::LineTimeFormat);
    line += LogManager::KindOpen;
    line += plat::engine::LogTypeName(item.logType);
    line += LogManager::KindClose;
    line += item.messageString;
    // Warnings and above carry their stack trace; plain messages end after the text.
    if (LogManager::LevelOf(item.logType) > DebugLevel::Debug) {
        line += LogManager::StackSeparator;
        line += item.stackTrace;
    }
}

void Report(bool report, plat::engine::LogType type, std::string_view message, std::string_view context) {
    if (!report) return;
    if (context.empty()) {
        plat::engine::Debug::Write(type, message);
    } else {
        plat::engine::Debug::Write(type, std::string(message) + " (" + std::string(context) + ")");
    }
}

}  // namespace

DebugLevel LogManager::LevelOf(plat::engine::LogType type) {
    switch (type) {
        case plat::engine::LogType::Log: return DebugLevel::Debug;
        case plat::engine::LogType::Warning: return DebugLevel::Warning;
        case plat::engine::LogType::Assert: return DebugLevel::Error;
        case plat::engine::LogType::Error: return DebugLevel::Error;
        case plat::engine::LogType::Exception: return DebugLevel::Excepetion;
    }
    // Reached for a value outside the enumeration, which is then treated as a plain message.
    return DebugLevel::Debug;
}

void LogManager::Init() { Init(LogFileWriter::PathFormat()); }

void LogManager::Init(const std::string& pathFormat) {
    LogState& state = State();
    // A second call changes nothing, even with another pattern, until Shutdown has run.
    if (state.isReady) return;
    std::shared_ptr<LogFileWriter> writer;
    try {
        // Built before any state changes, so a failure leaves the log off and a later Init can try
        // again.
        writer = std::make_shared<LogFileWriter>(pathFormat);
    } catch (const std::exception& error) {
        plat::engine::Debug::LogWarning(std::string("File logging is off: ") + error.what());
        return;
    }
    {
        std::lock_guard lock(state.queueMutex);
        state.writer = std::move(writer);
        state.queue.clear();
        state.droppedCount = 0;
    }
    state.lineBuilder.reserve(256);
    state.reportedFailure = false;
    // Hooked once the writer is in place, because OnLogMessage discards messages while there is
    // none.
    Hook();
    state.isReady = true;
}

void LogManager::Hook() {
    if (State().hookToken != 0) return;
    State().hookToken = plat::engine::Debug::AddLogMessageReceivedThreaded(&LogManager::OnLogMessage);
}

void LogManager::Unhook() {
    // The exchange hands the token to a single caller, so the hook is removed once even if Unhook
    // is repeated.
    const int token = State().hookToken.exchange(0);
    if (token != 0) plat::engine::Debug::RemoveLogMessageReceivedThreaded(token);
}

void LogManager::Shutdown() {
    Unhook();
    LogState& state = State();
    state.isReady = false;
    // Declared outside the locked block so that the writer is released after queueMutex is
    // unlocked.
    std::shared_ptr<LogFileWriter> writer;
    {
        std::lock_guard lock(state.queueMutex);
        state.queue.clear();
        state.droppedCount = 0;
        writer = std::move(state.writer);
    }
}

void LogManager::OnLogMessage(const std::string& message, const std::string& stackTrace, plat::engine::LogType type) {
    LogState& state = State();
    if (LevelOf(type) < state.minimumLevel) return;
    // Built before locking, which keeps the copying out of the critical section.
    DebugItem item{message, stackTrace, type, LocalClock::Now()};
    std::shared_ptr<LogFileWriter> writer;  // held: a shutdown on the main thread may drop it meanwhile
    {
        std::lock_guard lock(state.queueMutex);
        if (!state.writer) return;
        writer = state.writer;
        // With 10000 items waiting, the next message raises the count and is not stored.
        if (state.queue.size() >= MaxQueuedItems) {
            ++state.droppedCount;
        } else {
            state.queue.push_back(std::move(item));
        }
    }
    // Called after queueMutex is released, so a rotation's file work does not hold up other
    // threads that log.
    writer->CheckRotate();
}

void LogManager::Flush() {
    LogState& state = State();
    if (!state.isReady || !state.writer) return;
    std::deque<DebugItem> batch;
    std::size_t dropped = 0;
    {
        std::lock_guard lock(state.queueMutex);
        // Swapping empties the queue in one short step; the slow file writes then run without the
        // lock.
        batch.swap(state.queue);
        dropped = std::exchange(state.droppedCount, 0);
    }
    if (dropped > 0) {
        // Goes last, because the dropped messages arrived after those that were queued.
        batch.push_back(DebugItem{fmt::format(fmt::runtime(DroppedFormat), dropped), {},
                                  plat::engine::LogType::Warning, LocalClock::Now()});
    }
    std::string failure;
    while (!batch.empty()) {
        try {
            BuildLine(state.lineBuilder, batch.front());
            state.writer->Append(state.lineBuilder);
        } catch (const std::exception& error) {
            failure = error.what();
            break;
        }
        // Removed only after a successful append, so a line that failed is still at the front for
        // the next attempt.
        batch.pop_front();
        state.reportedFailure = false;
    }
    if (batch.empty()) return;
    // The line that failed stays first; writing stops until the next step. Whatever arrived meanwhile goes after.
    {
        std::lock_guard lock(state.queueMutex);
        for (auto& item : state.queue) batch.push_back(std::move(item));
        state.queue.swap(batch);
        // Trims from the back, so the oldest messages survive. With 9998 left over and 5 new ones,
        // the last 3 go and droppedCount rises by 3.
        while (state.queue.size() > MaxQueuedItems) {
            state.queue.pop_back();
            ++state.droppedCount;
        }
    }
    // One report per run of failures: the report is itself logged, and a report per step would flood the queue.
    if (!state.reportedFailure) {
        state.reportedFailure = true;
        // Logged with queueMutex released, since the hook that receives this message locks it as
        // well.
        plat::engine::Debug::Log(failure);
    }
}

void LogManager::LogError(std::string_view message, bool report, std::string_view context) {
    Report(report, plat::engine::LogType::Error, message, context);
}

void LogManager::LogWarning(std::string_view message, bool report, std::string_view context) {
    Report(report, plat::engine::LogType::Warning, message, context);
}

void LogManager::Log(std::string_view message, bool report, std::string_view context) {
    Report(report, plat::engine::LogType::Log, message, context);
}

bool LogManager::IsReady() { return State().isReady; }

std::size_t LogManager::QueuedCount() {
    std::lock_guard lock(State().queueMutex);
    return State().queue.size();
}

// The pointer is not owning: it stays valid until Shutdown drops the writer.
LogFileWriter* LogManager::Writer() {
    std::lock_guard lock(State().queueMutex);
    return State().writer.get();
}

}  // namespace seekpix
