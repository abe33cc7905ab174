#include "platform/async/MainThreadScheduler.h"

#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace plat::async {
namespace {

struct Waiting {
    std::coroutine_handle<> task;
    MainThreadScheduler::Condition ready;
    std::exception_ptr* errorSlot;
};

struct SchedulerState {
    std::vector<Waiting> waiting;
    bool installed = false;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

void Install() {
    if (State().installed) return;
    State().installed = true;
    plat::engine::Engine::AddFrameHook(plat::engine::FrameSlot::TaskContinuations,
                                       [] { MainThreadScheduler::RunContinuations(); });
}

}  // namespace

void MainThreadScheduler::Wait(std::coroutine_handle<> task, Condition ready, std::exception_ptr* errorSlot) {
    Install();
    State().waiting.push_back({task, std::move(ready), errorSlot});
}

std::size_t MainThreadScheduler::PendingCount() { return State().waiting.size(); }

void MainThreadScheduler::RunContinuations() {
    // Only the tasks waiting when the step began are tested; resumed tasks that wait again join the next frame.
    std::vector<Waiting> current = std::move(State().waiting);
    State().waiting.clear();
    std::vector<Waiting> still;
    for (auto& w : current) {
        bool resume = false;
        try {
            resume = w.ready();
        } catch (...) {
            *w.errorSlot = std::current_exception();
            resume = true;
        }
        if (resume) {
            plat::engine::GuardCallback([&] { w.task.resume(); });
        } else {
            still.push_back(std::move(w));
        }
    }
    // Keep the order of waiting: the ones that waited longer stay ahead of the newcomers.
    still.insert(still.end(), std::make_move_iterator(State().waiting.begin()),
                 std::make_move_iterator(State().waiting.end()));
    State().waiting = std::move(still);
}

void MainThreadScheduler::Reset() { State().waiting.clear(); }

}  // namespace plat::async
