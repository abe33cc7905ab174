/*
 * Runs tasks on behalf of a host component, with one shared record per running routine. Run wraps
 * the task in Hosted, whose local object takes the record off the list at the end. Both Stop
 * overloads only set a flag in the record; the StopWhen condition reads it, together with the
 * host, and ends the routine.
 */
#include "core/routines/RoutineRunner.h"

#include <memory>
#include <vector>

#include "platform/engine/Exceptions.h"

namespace seekpix {
namespace {

struct RoutineState {
    int id = 0;
    std::string name;
    plat::engine::Ref<plat::engine::Component> host;
    bool stopRequested = false;
};

// Never destroyed, so a routine that unwinds during process exit can still erase its record.
std::vector<std::shared_ptr<RoutineState>>& Running() {
    static auto* const running = new std::vector<std::shared_ptr<RoutineState>>();
    return *running;
}

int& LastId() {
    static int lastId = 0;
    return lastId;
}

// Lists the routine as running for as long as it runs, however it ends.
plat::async::Task Hosted(plat::async::Task routine, std::shared_ptr<RoutineState> state) {
    struct Listed {
        std::shared_ptr<RoutineState> state;
        ~Listed() { std::erase(Running(), state); }
    } listed{state};
    co_await routine;
}

}  // namespace

plat::engine::Ref<plat::engine::Component>& RoutineRunner::Host() {
    static plat::engine::Ref<plat::engine::Component> host;
    return host;
}

Routine RoutineRunner::Run(plat::async::Task routine, std::string name) {
    const plat::engine::Ref<plat::engine::Component> host = Host();
    if (!host) {
        routine.Cancel();
        throw plat::engine::InvalidStateException(NoHostText);
    }
    auto state = std::make_shared<RoutineState>();
    // After 2147483647 comes 1: the sum cannot overflow, and 0 stays the handle of no routine.
    state->id = LastId() = LastId() == 2147483647 ? 1 : LastId() + 1;
    state->name = std::move(name);
    state->host = host;
    // Must precede Hosted: a routine that has already ended erases its record during that call,
    // and one pushed afterwards would stay listed.
    Running().push_back(state);
    plat::async::Task hosted = Hosted(std::move(routine), state);
    hosted.StopWhen([state] { return state->stopRequested || !state->host; });
    hosted.Forget();  // ends by itself; an error it ends with goes to the engine log
    return Routine(state->id);
}

void RoutineRunner::Stop(const Routine& routine) {
    for (const auto& state : Running()) {
        if (state->id == routine.Id()) state->stopRequested = true;
    }
}

void RoutineRunner::Stop(const std::string& name) {
    if (name.empty()) return;
    for (const auto& state : Running()) {
        if (state->name == name) state->stopRequested = true;
    }
}

std::size_t RoutineRunner::RunningCount() { return Running().size(); }

}  // namespace seekpix
