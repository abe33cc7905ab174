#pragma once
// A main-thread task on C++20 coroutines: a function returning Task runs at once up to its first wait, then
// goes on in a later frame's "task continuations" step. Another task may co_await it (once) and then sees
// its exception. A task nobody awaits is fire-and-forget: dropping the Task (or calling Forget) lets it
// run on, and if it ends with an exception that no awaiter took, the unobserved-exception handler gets it
// (by default the engine log, as "Exception").
//
// What a task can await: another Task, NextFrame(), Delay(seconds) of game time, WaitUntil(condition)
// tested once per frame, and a std::shared_ptr<plat::engine::AsyncOperation> (resumes once the operation
// has finished, done or failed; an empty pointer resumes at once).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/async/MainThreadScheduler.h"
#include "platform/engine/AsyncOperation.h"

namespace plat::async {

class Task {
public:
    using UnobservedHandler = std::function<void(std::exception_ptr)>;

    struct promise_type {
        std::exception_ptr error;
        std::coroutine_handle<> continuation;
        bool detached = false;
        bool observed = false;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return FinalAwaiter{}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        template <class Awaitable>
        decltype(auto) await_transform(Awaitable&& awaitable) {
            if constexpr (std::is_convertible_v<Awaitable, std::shared_ptr<plat::engine::AsyncOperation>>) {
                std::shared_ptr<plat::engine::AsyncOperation> operation = awaitable;
                return OperationWait(std::move(operation));
            } else {
                return std::forward<Awaitable>(awaitable);
            }
        }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsCompleted() const { return !handle_ || handle_.done(); }
    bool IsFaulted() const { return handle_ && handle_.done() && handle_.promise().error; }
    // Lets the task run on by itself (the same as dropping it; says so at the call site).
    void Forget() { Release(); }

    // Awaiting a task: resumes when it has finished, and rethrows its exception.
    bool await_ready() const noexcept { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { handle_.promise().continuation = awaiting; }
    void await_resume() {
        if (!handle_) return;
        auto& p = handle_.promise();
        p.observed = true;
        if (p.error) std::rethrow_exception(p.error);
    }

    // The handler of exceptions that end a task no one awaited; nullptr restores the engine log.
    static void SetUnobservedExceptionHandler(UnobservedHandler handler);
    static void ReportUnobserved(std::exception_ptr error);

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
            auto& p = self.promise();
            if (p.continuation) return p.continuation;  // the awaiter observes the outcome
            if (p.detached) {
                if (p.error) ReportUnobserved(p.error);
                self.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    class OperationWait {
    public:
        explicit OperationWait(std::shared_ptr<plat::engine::AsyncOperation> operation)
            : operation_(std::move(operation)),
              wait_([op = operation_] { return op->isFinished(); }) {}
        bool await_ready() const noexcept { return !operation_ || operation_->isFinished(); }
        void await_suspend(std::coroutine_handle<> task) { wait_.await_suspend(task); }
        void await_resume() const { wait_.await_resume(); }

    private:
        std::shared_ptr<plat::engine::AsyncOperation> operation_;
        FrameWait wait_;
    };

    void Release() {
        if (!handle_) return;
        auto handle = std::exchange(handle_, {});
        if (handle.done()) {
            auto& p = handle.promise();
            if (p.error && !p.observed && !p.continuation) ReportUnobserved(p.error);
            handle.destroy();
        } else {
            handle.promise().detached = true;  // the frame frees itself when it finishes
        }
    }

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace plat::async
