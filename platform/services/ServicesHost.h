#pragma once
// The service stand-ins' one scene object: it survives scene loads, and writes out what the analytics
// stand-ins hold when the app pauses, quits or is torn down. Main thread only.
#include "platform/engine/Component.h"

namespace plat::services {

class ServicesHost final : public plat::engine::Component {
public:
    static constexpr const char* ObjectName = "ServicesHost";

    // Makes the host when there is none (again after the engine was reset).
    static void Ensure();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};

}  // namespace plat::services
