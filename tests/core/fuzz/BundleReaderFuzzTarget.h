#pragma once
#include <cstddef>
#include <cstdint>

// The bundle readers' fuzz target: the same bytes go to the bundle container reader, to the engine's bundle
// opening and typed loading of every entry it accepts, and to the manifest reader. Each must either accept
// the bytes or refuse them with the engine's exceptions (the bundle opening with none); anything else
// escaping, or a memory fault under the sanitizers, is a fault.
int BundleReaderFuzzTarget(const std::uint8_t* data, std::size_t size);
