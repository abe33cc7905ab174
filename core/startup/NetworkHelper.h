#pragma once
// Whether the device can reach the internet, as the engine reports it, and the component that hosts the
// helper (the launcher).
#include "core/singleton/Singleton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace seekpix {

class NetworkHelper : public Singleton<NetworkHelper> {
public:
    // True through the carrier's data network or a local-area network; false only when the device reports
    // no reachability at all.
    static bool IsNetworkReachable();

    void SetHost(plat::engine::Component* host) { host_ = host; }
    plat::engine::Component* Host() const { return host_.get(); }

    // Would tell the game that reachability changed (Net_UpdateNetConnectState); nothing calls it.
    void NotifyConnectionChanged();

private:
    friend class Singleton<NetworkHelper>;
    NetworkHelper() = default;

    plat::engine::Ref<plat::engine::Component> host_;
};

}  // namespace seekpix
