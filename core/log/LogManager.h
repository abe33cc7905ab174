#pragma once
// The game's log file. Every engine log message, from any thread, is captured by the hook and queued; the
// main thread writes the queue to the current log file on each fixed step (Flush). Files rotate at 1 MiB and
// only the three newest remain (LogFileWriter).
//
// The queue is bounded: when the main thread stops flushing, messages past MaxQueuedItems are counted instead
// of queued, and the count is written as one line when writing resumes. A log folder that cannot be made or
// written at start leaves file logging off; the game goes on.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "core/log/DebugItem.h"
#include "core/log/DebugLevel.h"
#include "core/log/LogFileWriter.h"

namespace seekpix {

class LogManager {
public:
    static constexpr std::size_t MaxQueuedItems = 10000;

    // Fixed texts of a line: time, then " [", the kind, "] ", the message, and for kinds above Debug the
    // stack separator and the stack trace.
    static constexpr const char* LineTimeFormat = "%Y-%m-%d %H:%M:%S.%f";
    static constexpr const char* KindOpen = " [";
    static constexpr const char* KindClose = "] ";
    static constexpr const char* StackSeparator = " | stack: ";
    static constexpr const char* DroppedFormat = "{} log messages were dropped while the log was not written";

    // Starts the log in the app's log folder. Messages logged before it are not captured.
    static void Init();
    // Starts the log with files named by the given pattern (its folder up to the last '/').
    static void Init(const std::string& pathFormat);

    // Subscribes OnLogMessage to the engine's threaded log event; Unhook undoes it.
    static void Hook();
    static void Unhook();
    // Unhooks, then drops the queue and the writer (tests start again with Init).
    static void Shutdown();

    static void OnLogMessage(const std::string& message, const std::string& stackTrace, plat::engine::LogType type);

    // Writes the queue to the file; main thread, each fixed step.
    static void Flush();

    // Pass the message to the engine's log only when report is set. The context names the object concerned.
    static void LogError(std::string_view message, bool report, std::string_view context = {});
    static void LogWarning(std::string_view message, bool report, std::string_view context = {});
    static void Log(std::string_view message, bool report, std::string_view context = {});

    static DebugLevel LevelOf(plat::engine::LogType type);
    static bool IsReady();
    static std::size_t QueuedCount();
    // The writer, or nullptr while the log is off.
    static LogFileWriter* Writer();
};

}  // namespace seekpix
