// In a sanitizer build the game reports no leaks of the system libraries under its window and sound.
#include "platform/backend/sdl/SystemLeakSuppressions.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return plat::sdl::SystemLeakSuppressions; }
#endif
