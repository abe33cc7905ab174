#pragma once
#include <cstddef>
#include <cstdint>

// The binary package description's fuzz target: any bytes either read as a description or raise
// FormatException; nothing else may escape and nothing may crash. A description the reader accepts must
// write back to the very same bytes, and every component in it must build or fail with one of the engine's
// exceptions.
int PackageBinaryFuzzTarget(const std::uint8_t* data, std::size_t size);
