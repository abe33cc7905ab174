/*
 * Asks the engine for reachability on each call, keeping no copy, and broadcasts the answer as a
 * bool through EventCenter.
 */
#include "core/startup/NetworkHelper.h"

#include "core/events/EventCenter.h"
#include "platform/engine/Application.h"

namespace seekpix {

bool NetworkHelper::IsNetworkReachable() {
    return plat::engine::Application::internetReachability() != plat::engine::NetworkReachability::NotReachable;
}

void NetworkHelper::NotifyConnectionChanged() {
    EventCenter::Broadcast<bool>(EventId::Net_UpdateNetConnectState, IsNetworkReachable());
}

}  // namespace seekpix
