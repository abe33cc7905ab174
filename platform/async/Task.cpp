/*
 * Takes the exception of a task that no one awaited to the handler set here or, without one, to
 * the engine log.
 */
#include "platform/async/Task.h"

#include "platform/engine/Debug.h"

namespace plat::async {
namespace {

Task::UnobservedHandler& Handler() {
    static Task::UnobservedHandler handler;
    return handler;
}

void LogUnobserved(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        plat::engine::Debug::LogException(e);
    } catch (...) {
        plat::engine::Debug::LogException(std::string_view("unknown exception in a task"));
    }
}

}  // namespace

void Task::SetUnobservedExceptionHandler(UnobservedHandler handler) { Handler() = std::move(handler); }

void Task::ReportUnobserved(std::exception_ptr error) {
    if (Handler()) {
        // ReportUnobserved is called from noexcept code, such as FinalAwaiter's await_suspend and
        // Task's destructor, where an escaping exception would end the program.
        plat::engine::GuardCallback([&] { Handler()(error); });
        return;
    }
    LogUnobserved(error);
}

}  // namespace plat::async
