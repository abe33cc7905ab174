/*
 * Keeps the application's paths, frame rate and quit and pause flags in one process-wide state,
 * and works out network reachability from the interfaces Linux lists under /sys/class/net. The
 * setters only store a value; acting on it is left to readers, as the window's frame loop does
 * with the quit flag.
 */
#include "platform/engine/Application.h"

#include <filesystem>
#include <fstream>

namespace plat::engine {
namespace {

struct AppState {
    std::string persistentDataPath = ".";
    std::string streamingAssetsPath = ".";
    int targetFrameRate = -1;
    std::optional<NetworkReachability> reachabilityOverride;
    bool quitRequested = false;
    bool paused = false;
};

// Built on the first call, so static initialisers elsewhere can use it whatever their order.
AppState& State() {
    static AppState state;
    return state;
}

bool IsCellular(const std::string& name) {
    return name.starts_with("wwan") || name.starts_with("rmnet") || name.starts_with("ppp") ||
           name.starts_with("ccmni");
}

NetworkReachability ReadMachineReachability() {
    namespace fs = std::filesystem;
    // With an error code, a directory that cannot be opened gives an empty walk instead of an
    // exception, and the result is NotReachable.
    std::error_code ec;
    bool local = false, carrier = false;
    for (const auto& entry : fs::directory_iterator("/sys/class/net", ec)) {
        const std::string name = entry.path().filename().string();
        // Loopback usually reports "unknown", which passes the test below and would make an
        // offline machine look connected.
        if (name == "lo") continue;
        std::ifstream in(entry.path() / "operstate");
        std::string state;
        in >> state;
        // "unknown" is what many virtual and point-to-point links report while they carry traffic.
        if (state != "up" && state != "unknown") continue;
        (IsCellular(name) ? carrier : local) = true;
    }
    // A local link wins over a carrier one: wlan0 and wwan0 both "up" give
    // ReachableViaLocalAreaNetwork.
    if (local) return NetworkReachability::ReachableViaLocalAreaNetwork;
    if (carrier) return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::NotReachable;
}

}  // namespace

const std::string& Application::productName() {
    static const std::string name = ProductName;
    return name;
}
const std::string& Application::persistentDataPath() { return State().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }
const std::string& Application::streamingAssetsPath() { return State().streamingAssetsPath; }
void Application::SetStreamingAssetsPath(std::string path) { State().streamingAssetsPath = std::move(path); }
int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

// Without an override each call reads the interfaces afresh, so the answer follows the machine at
// the cost of file reads.
NetworkReachability Application::internetReachability() {
    if (State().reachabilityOverride) return *State().reachabilityOverride;
    return ReadMachineReachability();
}
void Application::SetInternetReachabilityOverride(std::optional<NetworkReachability> reachability) {
    State().reachabilityOverride = reachability;
}

void Application::Quit() { State().quitRequested = true; }
bool Application::IsQuitRequested() { return State().quitRequested; }
bool Application::isPaused() { return State().paused; }
void Application::SetPaused(bool paused) { State().paused = paused; }
// Assigns into the same object, so references from the path getters stay valid but now read ".".
void Application::Reset() { State() = AppState{}; }

}  // namespace plat::engine
