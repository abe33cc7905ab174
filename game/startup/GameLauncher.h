#pragma once
// The one component the engine runs for the game: it survives scene loads and forwards the engine's
// moments to the start-up sequence. A start-up that throws is logged as an exception and ends the run: the
// game does not go on without the services of the steps that did not run. StartupFailure then says why.
#include <optional>
#include <string>

#include "platform/engine/Component.h"

namespace seekpix {

class GameLauncher : public plat::engine::Component {
public:
    static constexpr const char* TypeName = "GameLauncher";

    // Why the last start-up failed; none while it has not.
    static const std::optional<std::string>& StartupFailure() { return startupFailure_; }
    static void ClearStartupFailure() { startupFailure_.reset(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    template <class Step>
    void RunStartupStep(Step&& step);

    static inline std::optional<std::string> startupFailure_;
};

}  // namespace seekpix
