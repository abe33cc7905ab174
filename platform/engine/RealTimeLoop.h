#pragma once
// The main loop on the machine's clock, for a backend with a window: each frame covers the real time since
// the previous one, and the loop sleeps so as not to run faster than the effective frame rate. The backend
// pumps its events from an Input-slot frame hook and presents from a Render-slot hook.
#include <csignal>
#include <cstdint>

namespace plat::engine {

class RealTimeLoop {
public:
    // Runs frames until the app asks to quit or stopRequested (set from a signal) is set; frameLimit and
    // secondsLimit (game time), when positive, stop it earlier. Returns the number of frames run.
    static std::int64_t Run(std::int64_t frameLimit = 0, double secondsLimit = 0,
                            const volatile std::sig_atomic_t* stopRequested = nullptr);
};

}  // namespace plat::engine
