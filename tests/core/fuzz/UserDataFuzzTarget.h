#pragma once
#include <cstddef>
#include <cstdint>

// The save-file reader's fuzz target: any input must either give a record that writes back to text that
// reads as the same record, or be refused with a FormatException. Anything else escaping is a fault.
int UserDataFuzzTarget(const std::uint8_t* data, std::size_t size);
