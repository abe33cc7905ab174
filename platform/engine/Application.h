#pragma once
// The running application: its folders, product name, frame-rate target, network reachability and the
// request to quit. The app sets the folders from its command line before the first scene loads.
#include <optional>
#include <string>

#include "platform/engine/NetworkReachability.h"

namespace plat::engine {

class Application {
public:
    static constexpr const char* ProductName = "Seekpix";

    static const std::string& productName();
    // Where the player's saved data, logs and preferences live. Defaults to the current directory until set.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The folder of the content the build produced (bundles, scenes, video).
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    // Frames per second the loop aims for; -1 (the default) lets the backend choose.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Read from the machine's network interfaces: any non-loopback interface that is up counts as the local
    // network, unless all that are up are cellular modems (wwan, rmnet, ppp), which count as the carrier's.
    static NetworkReachability internetReachability();
    // Tests and backends may fix the answer; nullopt returns to the machine's.
    static void SetInternetReachabilityOverride(std::optional<NetworkReachability> reachability);

    // Asks the loop to stop after the current frame; the backend then shuts the engine down.
    static void Quit();
    static bool IsQuitRequested();
    static bool isPaused();

    // Test fixtures.
    static void Reset();

private:
    friend class Engine;
    static void SetPaused(bool paused);
};

}  // namespace plat::engine
