#pragma once
// How the device reaches the internet, as the platform reports it.

namespace plat::engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

}  // namespace plat::engine
