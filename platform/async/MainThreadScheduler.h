#pragma once
// Where suspended tasks wait: each frame, in the "task continuations" step, every waiting task whose
// condition holds is resumed, in the order the tasks began waiting. A task that starts waiting during that
// step is tested from the next frame on. Main thread only.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>

namespace plat::async {

class MainThreadScheduler {
public:
    // Tested once per frame; true resumes the task. An exception from the test resumes the task with it.
    using Condition = std::function<bool()>;

    static void Wait(std::coroutine_handle<> task, Condition ready, std::exception_ptr* errorSlot);
    static std::size_t PendingCount();
    // The frame's continuation step; the scheduler adds it to the engine's frame the first time a task waits.
    static void RunContinuations();
    // Test fixtures: forgets every waiting task without resuming it (the tasks' owners still hold them).
    static void Reset();
};

// An awaiter that parks the task with the scheduler until its condition holds.
class FrameWait {
public:
    explicit FrameWait(MainThreadScheduler::Condition ready) : ready_(std::move(ready)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> task) { MainThreadScheduler::Wait(task, std::move(ready_), &error_); }
    void await_resume() const {
        if (error_) std::rethrow_exception(error_);
    }

private:
    MainThreadScheduler::Condition ready_;
    std::exception_ptr error_;
};

}  // namespace plat::async
