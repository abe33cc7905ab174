#pragma once
#include <cstddef>
#include <cstdint>

// The level placement reader's fuzz target: any input must either give placements that write back to text
// that reads as the same placements, or be refused with a FormatException. Anything else escaping is a fault.
int PlacementFuzzTarget(const std::uint8_t* data, std::size_t size);
