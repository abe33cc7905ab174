#pragma once
// The engine log. Game code and the platform layer write here; listeners of the threaded log-message event
// receive every message on the thread that logged it (the game's log queues them for its file).
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace plat::engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

// "Error", "Assert", "Warning", "Log", "Exception".
const char* LogTypeName(LogType type);

class Debug {
public:
    using LogHandler =
        std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogAssert(std::string_view message);
    static void LogException(const std::exception& error);
    static void LogException(std::string_view what);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // The threaded log-message event. Returns a token for RemoveLogMessageReceivedThreaded.
    static int AddLogMessageReceivedThreaded(LogHandler handler);
    static void RemoveLogMessageReceivedThreaded(int token);

    // Echo of every message to standard error (on in the app, off in tests unless asked for).
    static void SetConsoleEcho(bool enabled);
};

// Runs fn and reports anything it throws to the log as "Exception": the guard every engine callback
// boundary uses so that one failing hook never stops the frame.
template <class Fn>
void GuardCallback(Fn&& fn) noexcept {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException(std::string_view("unknown exception"));
    }
}

}  // namespace plat::engine
