#pragma once
// The handle of an engine operation that completes on a later frame (a scene load). It is finished either
// done (isDone) or failed (hasFailed, with the reason); code waits for isFinished, once per frame, or awaits
// it from a task (platform/async).
#include <functional>
#include <string>
#include <vector>

namespace plat::engine {

class AsyncOperation {
public:
    bool isDone() const { return done_; }
    bool hasFailed() const { return failed_; }
    bool isFinished() const { return done_ || failed_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    const std::string& error() const { return error_; }

    // Runs on the main thread when the operation finishes (at once when it already has).
    void AddCompletedHandler(std::function<void(AsyncOperation&)> handler);

    // --- the engine's side ---------------------------------------------------------------------------
    void SetProgress(float progress) { progress_ = progress; }
    void Complete();
    void Fail(std::string error);

private:
    void Finish();

    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> handlers_;
};

}  // namespace plat::engine
