/*
 * Settles an operation once, as done or failed, and hands it to its waiting handlers; whichever of
 * Complete and Fail comes first wins.
 */
#include "platform/engine/AsyncOperation.h"

#include "platform/engine/Debug.h"

namespace plat::engine {

void AsyncOperation::AddCompletedHandler(std::function<void(AsyncOperation&)> handler) {
    if (isFinished()) {
        GuardCallback([&] { handler(*this); });
        return;
    }
    handlers_.push_back(std::move(handler));
}

void AsyncOperation::Complete() {
    if (isFinished()) return;
    done_ = true;
    Finish();
}

void AsyncOperation::Fail(std::string error) {
    if (isFinished()) return;
    failed_ = true;
    error_ = std::move(error);
    Finish();
}

void AsyncOperation::Finish() {
    // A handler that adds another finds the operation finished and runs it at once, so nothing
    // touches the list being iterated.
    auto handlers = std::move(handlers_);
    handlers_.clear();
    for (auto& handler : handlers) GuardCallback([&] { handler(*this); });
}

}  // namespace plat::engine
