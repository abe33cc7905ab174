// Every test program that draws runs without a display or a sound card: SDL's dummy drivers stand in. Set
// before any test starts SDL, as static initialisation runs before main. Linked as objects, so that the
// settings and the leak suppressions reach the program whether or not a test names them.
#include <cstdlib>

#include "platform/backend/sdl/SystemLeakSuppressions.h"

namespace {
const bool kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();
}  // namespace

extern "C" const char* __lsan_default_suppressions() { return plat::sdl::SystemLeakSuppressions; }
