// Every test of this program runs without a display or a sound card: SDL's dummy drivers stand in. Set
// before any test starts SDL, as static initialisation runs before main.
#include <cstdlib>

namespace {
const bool kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();
}  // namespace

// Leaks inside the system's font configuration and audio libraries, which keep process-lifetime caches;
// none of these names is ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\nleak:libpulse\nleak:libasound\nleak:libX11\nleak:libglib\n";
}
