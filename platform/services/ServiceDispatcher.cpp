/*
 * Queues functions from other threads and runs them on the thread that delivers frames. Post and
 * PostAfter stamp each function with a due time and a sequence number; after Attach has hooked
 * Deliver into the engine's frame, each Deliver takes out what is due and runs it in order. One
 * mutex guards the whole queue state and is never held while a function runs.
 */
#include "platform/services/ServiceDispatcher.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace plat::services {
namespace {

struct Pending {
    double due;
    // Breaks ties between equal due times, so functions posted within one clock reading run in
    // posting order.
    std::uint64_t order;
    std::function<void()> fn;
};

struct Queue {
    std::mutex mutex;
    std::vector<Pending> pending;
    std::uint64_t nextOrder = 0;
    int hookToken = 0;
    std::thread::id mainThread;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

void Add(double due, std::function<void()> fn) {
    // Calling an empty std::function throws, so it is refused before it is queued.
    if (!fn) return;
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(Pending{due, q.nextOrder++, std::move(fn)});
}

}  // namespace

void ServiceDispatcher::Post(std::function<void()> fn) { Add(plat::engine::Time::realtimeSinceStartup(), std::move(fn)); }

void ServiceDispatcher::PostAfter(double seconds, std::function<void()> fn) {
    // A negative delay counts as 0; even then the function waits for a Deliver and does not run
    // inside this call.
    Add(plat::engine::Time::realtimeSinceStartup() + std::max(0.0, seconds), std::move(fn));
}

void ServiceDispatcher::Attach() {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    // A token of 0 means not attached yet. Later calls change nothing, so the first caller's
    // thread stays the main one.
    if (q.hookToken != 0) return;
    q.mainThread = std::this_thread::get_id();
    q.hookToken = plat::engine::Engine::AddFrameHook(plat::engine::FrameSlot::TaskContinuations, [] { Deliver(); });
}

void ServiceDispatcher::Deliver() {
    const double now = plat::engine::Time::realtimeSinceStartup();
    std::vector<Pending> due;
    {
        auto& q = TheQueue();
        std::lock_guard lock(q.mutex);
        // Entries still waiting move to the front and due ones to the tail, which is then moved
        // out and cut off.
        auto split = std::stable_partition(q.pending.begin(), q.pending.end(),
                                           [&](const Pending& p) { return p.due > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(q.pending.end()));
        q.pending.erase(split, q.pending.end());
    }
    // Sorts by time first: an entry due at 1.0 runs before one due at 2.0 even if it was posted
    // later.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Runs with the mutex released, since a function may call Post, which locks it again. Anything
    // posted here waits for the next Deliver.
    for (auto& p : due) plat::engine::GuardCallback([&] { p.fn(); });
}

std::size_t ServiceDispatcher::PendingCount() {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.pending.size();
}

bool ServiceDispatcher::IsMainThread() {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    // Before any service started, the caller is the only thread there is to speak of.
    return q.hookToken == 0 || q.mainThread == std::this_thread::get_id();
}

void ServiceDispatcher::Reset() {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    // Drops only what is waiting; the hook and the main thread stay, so no new Attach is needed.
    // Functions that Deliver has already taken out still run.
    q.pending.clear();
}

}  // namespace plat::services
