#pragma once
// How the service stand-ins reach the game: every callback of a service is posted here, from whatever
// thread the service works on, and runs on the main thread in the frame's task-continuation step, in the
// order of its due time and then of posting. A callback posted while the step runs waits for the next
// frame, so callbacks that post callbacks never keep a frame from ending. Each runs inside the engine's
// guard: one that throws is logged as "Exception" and the others still run.
#include <coroutine>
#include <cstddef>
#include <functional>

namespace plat::services {

class ServiceDispatcher {
public:
    // Runs fn on the main thread at the next frame. Any thread.
    static void Post(std::function<void()> fn);
    // Runs fn on the main thread at the first frame at least `seconds` of real time (the engine clock's,
    // virtual in headless runs) from now. Any thread.
    static void PostAfter(double seconds, std::function<void()> fn);

    // Adds the frame step to the engine once; services call it from the main thread when they start.
    static void Attach();
    // The frame step: runs every callback that is due.
    static void Deliver();
    static std::size_t PendingCount();
    // Test fixtures: drops every pending callback (the frame step stays).
    static void Reset();

    // The thread that runs the frames (the one that first attached the step).
    static bool IsMainThread();

    // co_await ServiceDispatcher::ResumeOnMainThread() in a task: goes on at once on the main thread, and
    // from any other thread at the main thread's next frame.
    struct MainThreadHop {
        bool await_ready() const noexcept { return IsMainThread(); }
        void await_suspend(std::coroutine_handle<> task) const { Post([task] { task.resume(); }); }
        void await_resume() const noexcept {}
    };
    static MainThreadHop ResumeOnMainThread() { return {}; }
};

}  // namespace plat::services
