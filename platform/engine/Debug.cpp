/*
 * Passes log messages to standard error, when echo is on, and to the registered handlers. The
 * severity variants all end in Write, which copies the handler list under the hub's mutex and
 * calls the copies with the lock released. Handlers come and go by token under the same mutex.
 */
#include "platform/engine/Debug.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <map>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace plat::engine {
namespace {

// The mutex guards every other field. Tokens count up from 1 and are not reused, so an old token
// cannot remove a newer handler.
struct LogHub {
    std::mutex mutex;
    std::map<int, Debug::LogHandler> handlers;
    int nextToken = 1;
    bool echo = false;
};

// "plat::engine::FormatException" rather than the mangled "N4plat6engine15FormatExceptionE".
std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; if it
    // fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

// Never destroyed: services and singletons that are themselves statics remove their handlers from their
// destructors, which may run after this file's statics are gone.
LogHub& Hub() {
    static LogHub* const hub = new LogHub();
    return *hub;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Log";
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    // Calling copies lets a handler log, or add and remove handlers, without deadlocking on the
    // mutex. A handler removed meanwhile may still receive this message, so what it captures must
    // outlive that call.
    std::vector<LogHandler> handlers;
    bool echo = false;
    {
        std::lock_guard lock(Hub().mutex);
        handlers.reserve(Hub().handlers.size());
        for (auto& [token, handler] : Hub().handlers) handlers.push_back(handler);
        echo = Hub().echo;
    }
    const std::string text(message);
    const std::string stack(stackTrace);
    if (echo) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), text.c_str());
    // Handlers run outside the lock, on the logging thread; one that throws must not silence the others.
    for (auto& handler : handlers) {
        // The exception is dropped, since reporting it through Write would reach the same handler
        // again.
        try {
            handler(text, stack, type);
        } catch (...) {
        }
    }
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogAssert(std::string_view message) { Write(LogType::Assert, message); }
void Debug::LogException(const std::exception& error) {
    // typeid on the reference gives the dynamic type, so a derived exception is logged under its
    // own name.
    Write(LogType::Exception, TypeName(typeid(error)) + ": " + error.what());
}
void Debug::LogException(std::string_view what) { Write(LogType::Exception, what); }

int Debug::AddLogMessageReceivedThreaded(LogHandler handler) {
    std::lock_guard lock(Hub().mutex);
    const int token = Hub().nextToken++;
    Hub().handlers.emplace(token, std::move(handler));
    return token;
}

void Debug::RemoveLogMessageReceivedThreaded(int token) {
    std::lock_guard lock(Hub().mutex);
    Hub().handlers.erase(token);
}

void Debug::SetConsoleEcho(bool enabled) {
    std::lock_guard lock(Hub().mutex);
    Hub().echo = enabled;
}

}  // namespace plat::engine
