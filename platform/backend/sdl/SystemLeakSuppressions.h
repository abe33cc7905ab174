#pragma once
// Leak-checker suppressions for the system libraries under SDL (font configuration, X, sound servers,
// message bus), which keep process-lifetime caches they never free. Programs built with the leak checker
// return this from their __lsan_default_suppressions hook; none of these names is ours.
namespace plat::sdl {

inline constexpr const char* SystemLeakSuppressions =
    "leak:libfontconfig\nleak:libdbus\nleak:libpulse\nleak:libasound\nleak:libX11\nleak:libglib\n";

}  // namespace plat::sdl
